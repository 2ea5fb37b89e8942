// Question 3104: the bullets-and-numbering dialog from bk_01_25 or the text menu; the start number 4 typed
// over the preset 1, judged on every change.
#include "EditEx.h"
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

using namespace kit;

// The dialog is opened on frame 1, a hot spot is pressed on frame 2, the number is typed on frame
// 3 and OK is accepted on frame 4. Until frame 4, OK does not finish the question.
class CTM3104 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            numberingEntry(m_pMenu, m_pPopup, 9, range(399, 624, 292, 429));
            break;
        case 2:
            std::tie(m_pButton, m_pButton2) = hotSpotStep(544, 427, 1);
            break;
        case 3:
            m_pStart = edit(CRect(632, 365, 670, 378), "1");
            // Both buttons return to frame 1: typing the number completes this step, so pressing
            // OK before that counts as leaving the dialog.
            std::tie(m_pButton3, m_pButton4) = okCancel(544, 427, go(1, 1), go(1, 1));
            // The whole text must be "4". Adding a 4 behind the preset gives "14", which does not
            // match, so the 1 has to be removed as well.
            judgeChange(m_pStart, next(1), textIs(m_pStart, {"4"}));
            break;
        case 4:
            std::tie(m_pButton5, m_pButton6) = okCancel(544, 427, go(1, 5), go(1, 1), true);
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CPopPPTFont* m_pPopup { nullptr };
    CButtonST* m_pButton { nullptr };
    CButtonST* m_pButton2 { nullptr };
    CEditEx* m_pStart { nullptr };
    CButtonST* m_pButton3 { nullptr };
    CButtonST* m_pButton4 { nullptr };
    CButtonST* m_pButton5 { nullptr };
    CButtonST* m_pButton6 { nullptr };
};

REGISTER_QUESTION(CTM3104, 3104)

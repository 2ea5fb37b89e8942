// Question 3102: the bullets-and-numbering dialog from bk_01_25 or the text menu; the size 150 typed, then a
// colour from the palette under btn_color, which opens only while the size box reads "150".
// btn_color is drawn over its whole trigger rectangle, so the frame's own opener beside it never runs.
#include "EditEx.h"
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

using namespace kit;

class CTM3102 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            numberingEntry(m_pMenu, m_pPopup, 9, range(403, 774, 244, 460));
            break;
        case 2:
            std::tie(m_pButton, m_pButton2) = hotSpotStep(544, 427, 1);
            break;
        case 3: {
            std::tie(m_pPalette, m_pColour) = colourPalette(67);
            m_pSize = edit(CRect(418, 365, 455, 378), "100");
            std::tie(m_pButton3, m_pButton4) = okCancel(544, 427, go(1, 1), go(1, 1));
            const Rule sized = fixedMenu(m_pPalette, {kColourButton}, CPoint(387, 409), textIs(m_pSize, {"150"}));
            onRightDown(sized);
            onClick(m_pColour, sized);
            onLeftDown(fixedMenu(m_pPalette, {kColourButton}, CPoint(387, 408)));
            break;
        }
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
    CEditEx* m_pSize { nullptr };
    CButtonST* m_pColour { nullptr };
    CButtonST* m_pButton3 { nullptr };
    CButtonST* m_pButton4 { nullptr };
    CPopPPT07Color* m_pPalette { nullptr };
    CButtonST* m_pButton5 { nullptr };
    CButtonST* m_pButton6 { nullptr };
};

REGISTER_QUESTION(CTM3102, 3102)

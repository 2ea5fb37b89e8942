// Question 3124: a clip's keywords edited, from the organizer's Edit drop-down or the clip's menu; the
// keyword "可爱" added with btn_add, then OK.
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

using namespace kit;

// Steps through frames by number, each wiring its own controls: a hot spot, the clip organizer's
// menus, the keyword dialog before the keyword is added, then the same dialog after it. Frame 5,
// where the last OK leads, has no case, so nothing is wired there.
class CTM3124 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            onLeftDown(hotSpot(0, 1));
            break;
        case 2:
            m_organizer = clipOrganizer(9, 5, range(424, 446, 88, 160), CPoint(340, 160), CPoint(427, 88));
            break;
        case 3:
            m_pKeyword = edit(CRect(486, 159, 678, 173));
            m_pAdd = confirmWhen("btn_add", 708, 155, textIs(m_pKeyword, {"可爱"}));
            // Both buttons go back to frame 2: OK pressed before btn_add has taken the keyword
            // leaves the dialog just as Cancel does.
            std::tie(m_pButton, m_pButton2) = okCancel(549, 435, go(1, 2), go(1, 2));
            break;
        case 4:
            std::tie(m_pButton3, m_pButton4) = okCancel(549, 435, go(1, 5), go(1, 2), true);
            break;
        }
    }

private:
    ClipOrganizer m_organizer {};
    CEditEx* m_pKeyword { nullptr };
    CButtonST* m_pAdd { nullptr };
    CButtonST* m_pButton { nullptr };
    CButtonST* m_pButton2 { nullptr };
    CButtonST* m_pButton3 { nullptr };
    CButtonST* m_pButton4 { nullptr };
};

REGISTER_QUESTION(CTM3124, 3124)

// Question 3082: tab-1 item btn_01_47 or Ctrl+H; the replace dialog: "二" by "2", replace all, OK,
// close; then save with title-bar button btn_bar_01 or Ctrl+S.
//
// The getter answers with the ribbon of the frame shown.
#include "ButtonST.h"
#include "EditEx.h"
#include "FindReplaceSteps.h"
#include "QuestionFactory.h"

using namespace kit;

// Runs a replace-all through its dialogs and then a save. Frames 1 and 5 each build a ribbon of
// their own, and frames 2 to 4 hold only dialog controls. The close button changes its meaning on
// the way: before the replacement it leads back to frame 1, after it, on to the save.
class CTM3082 : public CFindReplaceQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            dialogOpener(m_pMenu, 46, 'H', GetterStyle::FrameSelecting);
            break;
        case 2:
            m_pEdit = edit(CRect(670, 448, 888, 463));
            m_pEdit2 = edit(CRect(670, 486, 888, 501));
            // Both edits have to match when the button is pressed. They are created above because
            // the condition takes their pointers, which start out null.
            m_pButton = listed("btn_all", 920, 513, next(1), allOf({textIs(m_pEdit, {"二"}), textIs(m_pEdit2, {"2"})}));
            m_pButton->SetTipText("", TRUE);
            m_pButton2 = closeButton(go(1, 1));
            break;
        case 3:
            m_pButton3 = listed("btn_ok", 480, 339, go(1, 4));
            break;
        case 4:
            // Here closing is the expected step and leads to frame 5, unlike on frame 2.
            m_pButton4 = closeButton(go(1, 5));
            blink({m_pButton4}, true);
            break;
        case 5:
            m_pMenu2 = ribbon<M>(g_pfnGetMenu_PPT07Main, 0, {&M::BuildPanel_01}, 0, 1, GetterStyle::FrameSelecting);
            // Slot 0 of the title bar is btn_bar_01; Ctrl+S counts as method 2.
            judgeItem(m_pMenu2, m_pMenu2->m_pBarButtons[0], next(1));
            onKey('S', VK_CONTROL, next(2));
            onLeftDown(closeOnClickOf(m_pMenu2));
            blink({m_pMenu2->m_pBarButtons[0]});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CEditEx* m_pEdit { nullptr };
    CEditEx* m_pEdit2 { nullptr };
    CButtonST* m_pButton { nullptr };
    CButtonST* m_pButton2 { nullptr };
    CButtonST* m_pButton3 { nullptr };
    CButtonST* m_pButton4 { nullptr };
    M* m_pMenu2 { nullptr };
};

REGISTER_QUESTION(CTM3082, 3082)

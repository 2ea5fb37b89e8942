// Question 3075: copy with tab-1 item btn_01_03, context-menu item btn_font_02 or Ctrl+C; item 2 of the
// drop-down bk_01_01; then two image-button dialogs.
#include "ButtonST.h"
#include "CQuestion.h"
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;
using M = CMenu_PPT07Main;

// Walks through a copy, a choice from a drop-down and two dialogs, one SetupFrame case per frame.
// Frame 1 accepts three routes, numbered 1 to 3 in their outcomes, while the later frames each
// have one way forward. In the dialogs the wrong buttons lead back to frame 2, where the drop-down
// is, so the copy need not be repeated.
class CTM3075 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            // The table copied stays selected through the paste's menu: its tools stand beside the tabs.
            m_pMenu = ribbon<M>(g_pfnGetMenu_PPT07Main, kTableToolsContext, {&M::BuildPanel_01}, 0, 2,
                                GetterStyle::FrameSelecting);
            judgeItem(m_pMenu, m_pMenu->m_pItems[2], next(1));
            blink({m_pMenu->m_pItems[2], m_pMenu->m_pTabButtons[0]});
            m_pPopup = component<CPopPPTFont>(g_pfnGetPopPPTFont, GetterStyle::LastStored, 23, 361);
            onRightDown(contextMenu(m_pPopup, {range(396, 780, 193, 268)}));
            // Method 2; slot 1 is btn_font_02, as the slots count from 0.
            judgeItem(m_pPopup, m_pPopup->m_pItems[1], next(2));
            blink({m_pPopup->m_pItems[1]});
            onKey('C', VK_CONTROL, next(3));
            onLeftDown(closeOnClickOf(m_pMenu));
            break;
        case 2:
            m_pMenu2 = ribbon<M>(g_pfnGetMenu_PPT07Main, kTableToolsContext,
                                 {&M::BuildPanel_01, &M::BuildPanel_01_01}, 0, 2, GetterStyle::FrameSelecting);
            // The drop-down's items share one array with the panel's own: slot 49 is item 2 of
            // bk_01_01, and slot 0, blinked below, is the button it hangs from. BuildPanel_01_01
            // has to be among the builders for this item to be judged.
            judgeItem(m_pMenu2, m_pMenu2->m_pItems[49], next(1));
            onLeftDown(closeOnClickOf(m_pMenu2));
            blink({m_pMenu2->m_pItems[49], m_pMenu2->m_pItems[0], m_pMenu2->m_pTabButtons[0]});
            break;
        case 3:
            // Both buttons lead back to frame 2; the hot spot is this frame's way forward.
            m_pButton = imageButton("btn_save", 527, 166);
            judge(m_pButton, go(1, 2));
            m_pButton2 = imageButton("btn_quxiao", 527, 193);
            judge(m_pButton2, go(1, 2));
            onLeftDown(hotSpot(0, 1));
            break;
        case 4:
            m_pButton3 = imageButton("btn_ok", 527, 166);
            // Frame 5 has no case in the switch, so no input is attached here once OK leads there.
            judge(m_pButton3, go(1, 5));
            blink({m_pButton3}, true);
            m_pButton4 = imageButton("btn_quxiao", 527, 193);
            judge(m_pButton4, go(1, 2));
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CPopPPTFont* m_pPopup { nullptr };
    M* m_pMenu2 { nullptr };
    CButtonST* m_pButton { nullptr };
    CButtonST* m_pButton2 { nullptr };
    CButtonST* m_pButton3 { nullptr };
    CButtonST* m_pButton4 { nullptr };
};

REGISTER_QUESTION(CTM3075, 3075)

// Question 3073: copy with tab-1 item btn_01_03, context-menu item btn_font_02 or Ctrl+C; two hot spots;
// paste with tab-1 item btn_01_01, context-menu item btn_font_03 or Ctrl+V.
//
// Ribbons and pop-ups answer their getters on their own frame only.
#include "CQuestion.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3073 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            std::tie(m_pMenu, m_pPopup) = editFrame(2, 2, range(414, 771, 266, 322), 'C');
            break;
        case 2:
        case 3:
            onLeftDown(hotSpot(0, 1));
            break;
        case 4:
            std::tie(m_pMenu2, m_pPopup2) = editFrame(0, 3, range(402, 786, 326, 448), 'V');
            break;
        }
    }

private:
    // The ribbon's item, the text menu's item and the Ctrl key, methods 1, 2 and 3; the words copied and the
    // caret pasted at stand in a text box, whose drawing tools stand beside tab 1.
    std::pair<M*, CPopPPTFont*> editFrame(int ribbonItem, int menuItem, Area trigger, char key)
    {
        M* menu = ribbon<M>(g_pfnGetMenu_PPT07Main, kDrawingToolsContext,
                            {&M::BuildPanel_01}, 0, 1, GetterStyle::FrameSelecting);
        judgeItem(menu, menu->m_pItems[ribbonItem], next(1));
        blink({menu->m_pItems[ribbonItem], menu->m_pTabButtons[0]});
        auto* popup = component<CPopPPTFont>(g_pfnGetPopPPTFont, GetterStyle::FrameSelecting, 23, 361);
        onRightDown(contextMenu(popup, {trigger}));
        judgeItem(popup, popup->m_pItems[menuItem - 1], next(2));
        blink({popup->m_pItems[menuItem - 1]});
        onKey(key, VK_CONTROL, next(3));
        onLeftDown(closeOnClickOf(menu));
        return {menu, popup};
    }

    M* m_pMenu { nullptr };
    CPopPPTFont* m_pPopup { nullptr };
    M* m_pMenu2 { nullptr };
    CPopPPTFont* m_pPopup2 { nullptr };
};

REGISTER_QUESTION(CTM3073, 3073)

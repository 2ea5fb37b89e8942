// Question 3039: everything selected (item 1 of drop-down bk_01_48 or Ctrl+A); a hot spot on the first slide
// left out; the second left out with Ctrl held; then deleted by item 9 of a second ribbon, item 6 of the
// context menu or Delete. Each ribbon stands on its own frame, and the ribbon callbacks act on the one shown.
#include "CQuestion.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3039 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1: {
            CMenu_PPT07Main* menu = ribbon<CMenu_PPT07Main>(
                g_pfnGetMenu_PPT07Main, 0, {&CMenu_PPT07Main::BuildPanel_01_48, &CMenu_PPT07Main::BuildPanel_01}, 0, 1,
                GetterStyle::FrameSelecting);
            judgeItem(menu, menu->m_pItems[898], next(1));
            onKey('A', VK_CONTROL, next(2));
            blink({menu->m_pItems[898], menu->m_pItems[47], menu->m_pTabButtons[0]});
            onLeftDown(closeOnClickOf(menu));
            break;
        }
        case 2:
            onLeftDown(hotSpot(0, 1));
            break;
        case 3:
            onLeftDown(areaClick(range(22, 200, 309, 470), go(1, 4), keyHeld(VK_CONTROL)));
            break;
        case 4: {
            CMenu_PPT07Main* menu = ribbon<CMenu_PPT07Main>(g_pfnGetMenu_PPT07Main, 0, {&CMenu_PPT07Main::BuildPanel_01},
                                                            0, 1, GetterStyle::FrameSelecting);
            auto* popup = component<CPopPPTHdpyj>(g_pfnGetPopPPTHdpyj, GetterStyle::LastStored, 23, 361);
            judgeItem(menu, menu->m_pItems[8], next(2));
            onRightDown(contextMenu(popup, {range(24, 609, 160, 309), range(820, 1004, 159, 309),
                                            range(223, 1002, 311, 467)}));
            judgeItem(popup, popup->m_pItems[5], next(1));
            onKey(VK_DELETE, VK_DELETE, next(3));
            blink({menu->m_pItems[8], menu->m_pTabButtons[0], popup->m_pItems[5]});
            onLeftDown(closeOnClickOf(menu));
            break;
        }
        }
    }
};

REGISTER_QUESTION(CTM3039, 3039)

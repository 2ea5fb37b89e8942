// Question 3038: a slide chosen, a second one added with Shift or Ctrl held, then deleted by item 9 of
// ribbon tab 1 (built on frame 3's window), item 6 of the slides' context menu or Delete.
#include "QuestionFactory.h"
#include "SlidesMenuSteps.h"

using namespace kit;

class CTM3038 : public CSlidesMenuQuestion {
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
            rangeWithShiftOrCtrl(range(2, 158, 411, 517), 3, 1);
            break;
        case 3: {
            CMenu_PPT07Main* menu =
                ribbon<CMenu_PPT07Main>(g_pfnGetMenu_PPT07Main, 0, {&CMenu_PPT07Main::BuildPanel_01}, 0, 1);
            auto* popup = component<CPopPPTHdpyj>(g_pfnGetPopPPTHdpyj, GetterStyle::LastStored, 23, 361);
            judgeItem(menu, menu->m_pItems[8], next(2));
            onRightDown(contextMenu(popup, {range(1, 162, 291, 520)}));
            judgeItem(popup, popup->m_pItems[5], next(1));
            onKey(VK_DELETE, VK_DELETE, next(3));
            blink({menu->m_pItems[8], menu->m_pTabButtons[0], popup->m_pItems[5]});
            onLeftDown(closeOnClickOf(menu));
            break;
        }
        }
    }
};

REGISTER_QUESTION(CTM3038, 3038)

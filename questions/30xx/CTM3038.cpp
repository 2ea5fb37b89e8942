// Question 3038: a slide chosen, a second one added with Shift or Ctrl held, then deleted by item 9 of
// ribbon tab 1 (built on frame 3's window), item 6 of the slides' context menu or Delete.
//
// | Frame | Built on first display                                                   | Judged                                           | Method | Then                      |
// |-------|--------------------------------------------------------------------------|--------------------------------------------------|--------|---------------------------|
// | 1     | nothing                                                                  | left button down inside hot spot 0               | 1      | next frame                |
// | 2     | nothing                                                                  | left button down in x 2..158, y 411..517 with Shift | 1   | frame 3                   |
// | 2     |                                                                          | the same with Ctrl (and not Shift)               | 2      | frame 3                   |
// | 3     | ribbon: panel 01; bk_01 shown; tab 1; blink item 8, tab 1, pop-up item 6  | click of item 8 (btn_01_09)                      | 2      | ribbon closed; next frame |
// | 3     | pop-up CPopPPTHdpyj at (23, 361), hidden                                 | right button down in x 1..162, y 291..520        | none   | the menu opens there      |
// | 3     |                                                                          | click of item 6 of the menu (btn_hdpyj_06)       | 1      | menu closed; next frame   |
// | 3     |                                                                          | Delete                                           | 3      | next frame                |
// | 3     |                                                                          | left button down anywhere                        | none   | the ribbon's menus close  |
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

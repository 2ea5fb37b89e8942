// Question 3034: a new slide, by item 6 of ribbon tab 1, item 4 of the slides' context menu, Ctrl+M or
// Enter.
//
// | Frame | Built on first display                                                  | Judged                                          | Method | Then                      |
// |-------|-------------------------------------------------------------------------|-------------------------------------------------|--------|---------------------------|
// | 1     | ribbon: panel 01; bk_01 shown; tab 1; blink item 5, tab 1, pop-up item 4 | click of item 5 (btn_01_06), its drop-down replaced | 1  | ribbon closed; next frame |
// | 1     | pop-up CPopPPTHdp at (23, 361), hidden                                  | right button down in x 1..152, y 294..545       | none   | the menu opens there      |
// | 1     |                                                                         | click of item 4 of the menu (btn_hdp_04)        | 2      | menu closed; next frame   |
// | 1     |                                                                         | M while Ctrl is down                            | 3      | next frame                |
// | 1     |                                                                         | Enter                                           | 4      | next frame                |
// | 1     |                                                                         | left button down anywhere                       | none   | the ribbon's menus close  |
#include "CQuestion.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3034 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n) || n != 1)
            return;
        CMenu_PPT07Main* menu =
            ribbon<CMenu_PPT07Main>(g_pfnGetMenu_PPT07Main, 0, {&CMenu_PPT07Main::BuildPanel_01}, 0, 1);
        auto* popup = component<CPopPPTHdp>(g_pfnGetPopPPTHdp, GetterStyle::LastStored, 23, 361);
        judgeItem(menu, menu->m_pItems[5], next(1));
        onRightDown(contextMenu(popup, {range(1, 152, 294, 545)}));
        judgeItem(popup, popup->m_pItems[3], next(2));
        onKey('M', VK_CONTROL, next(3));
        onKey(VK_RETURN, VK_RETURN, next(4));
        blink({menu->m_pItems[5], menu->m_pTabButtons[0], popup->m_pItems[3]});
        onLeftDown(closeOnClickOf(menu));
    }
};

REGISTER_QUESTION(CTM3034, 3034)

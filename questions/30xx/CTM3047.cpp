// Question 3047: item btn_07_02 of ribbon tab 7, or a hot spot.
//
// | Frame | Built on first display                                            | Judged                                         | Method | Then                      |
// |-------|-------------------------------------------------------------------|------------------------------------------------|--------|---------------------------|
// | 1     | ribbon: panels 07, 02; bk_02 shown; tab 2; blink item 1507, tab 7 | click of item 1507 (btn_07_02)                 | 1      | ribbon closed; next frame |
// | 1     |                                                                   | left button down: menus close, then hot spot 0 | 2      | next frame                |
#include "CQuestion.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3047 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n) || n != 1)
            return;
        CMenu_PPT07Main* menu = ribbon<CMenu_PPT07Main>(
            g_pfnGetMenu_PPT07Main, 0, {&CMenu_PPT07Main::BuildPanel_07, &CMenu_PPT07Main::BuildPanel_02}, 40, 2);
        judgeItem(menu, menu->m_pItems[1507], next(1));
        blink({menu->m_pItems[1507], menu->m_pTabButtons[6]});
        onLeftDown(closeOnClickOf(menu));
        onLeftDown(hotSpot(0, 2));
    }
};

REGISTER_QUESTION(CTM3047, 3047)

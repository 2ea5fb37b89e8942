// Question 3061: item btn_07_16 of ribbon tab 7.
//
// | Frame | Built on first display                                          | Judged                     | Method | Then                     |
// |-------|-----------------------------------------------------------------|----------------------------|--------|--------------------------|
// | 1     | ribbon: panels 07, 02; bk_02 shown; tab 2; blink item 1521, tab 7 | click of item 1521 (btn_07_16) | 1      | ribbon closed; next frame |
// | 1     |                                                                 | left button down anywhere  | none   | the ribbon's menus close |
#include "CQuestion.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3061 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n) || n != 1)
            return;
        CMenu_PPT07Main* menu = ribbon<CMenu_PPT07Main>(
            g_pfnGetMenu_PPT07Main, 0, {&CMenu_PPT07Main::BuildPanel_07, &CMenu_PPT07Main::BuildPanel_02}, 40, 2);
        judgeItem(menu, menu->m_pItems[1521], next(1));
        blink({menu->m_pItems[1521], menu->m_pTabButtons[6]});
        onLeftDown(closeOnClickOf(menu));
    }
};

REGISTER_QUESTION(CTM3061, 3061)

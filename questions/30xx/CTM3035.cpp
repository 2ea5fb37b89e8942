// Question 3035: a hot spot, then item 8 of drop-down bk_01_06 of ribbon tab 1 (the ribbon is built on
// frame 2's window).
#include "CQuestion.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3035 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            onLeftDown(hotSpot(0, 1));
            break;
        case 2: {
            CMenu_PPT07Main* menu = ribbon<CMenu_PPT07Main>(
                g_pfnGetMenu_PPT07Main, 0, {&CMenu_PPT07Main::BuildPanel_01_06, &CMenu_PPT07Main::BuildPanel_01}, 0, 1);
            judgeItem(menu, menu->m_pItems[59], next(1));
            blink({menu->m_pItems[59], menu->m_pItems[5], menu->m_pTabButtons[0]});
            onLeftDown(closeOnClickOf(menu));
            break;
        }
        }
    }
};

REGISTER_QUESTION(CTM3035, 3035)

// Question 3034: a new slide, by item 6 of ribbon tab 1, item 4 of the slides' context menu, Ctrl+M or
// Enter.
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
        onRightDown(contextMenu(popup, {range(1, 165, 176, 285)}));
        judgeItem(popup, popup->m_pItems[3], next(2));
        onKey('M', VK_CONTROL, next(3));
        onKey(VK_RETURN, VK_RETURN, next(4));
        blink({menu->m_pItems[5], menu->m_pTabButtons[0], popup->m_pItems[3]});
        onLeftDown(closeOnClickOf(menu));
    }
};

REGISTER_QUESTION(CTM3034, 3034)

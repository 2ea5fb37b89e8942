// Question 3077: a click into the placeholder (a hot spot), then everything in it selected with item 1 of
// the drop-down bk_01_48 or Ctrl+A: a click after the selection would drop it again.
#include "CQuestion.h"
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3077 : public CQuestion {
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
            // The body being worked in brings the drawing tools.
            m_pMenu = ribbon<M>(g_pfnGetMenu_PPT07Main, kDrawingToolsContext, {&M::BuildPanel_01, &M::BuildPanel_01_48}, 0, 1);
            judgeItem(m_pMenu, m_pMenu->m_pItems[898], next(1));
            onKey('A', VK_CONTROL, next(2));
            onLeftDown(closeOnClickOf(m_pMenu));
            blink({m_pMenu->m_pItems[898], m_pMenu->m_pItems[47], m_pMenu->m_pTabButtons[0]});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3077, 3077)

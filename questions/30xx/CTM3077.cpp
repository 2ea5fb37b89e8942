// Question 3077: the placeholder's text selected with item 1 of the drop-down bk_01_48 or Ctrl+A, then the
// placeholder itself by a click on its border (hot spots 0 to 3), which keeps all of its text chosen.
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
            // The body being worked in brings the drawing tools.
            m_pMenu = ribbon<M>(g_pfnGetMenu_PPT07Main, kDrawingToolsContext, {&M::BuildPanel_01, &M::BuildPanel_01_48}, 0, 1);
            judgeItem(m_pMenu, m_pMenu->m_pItems[898], next(1));
            onKey('A', VK_CONTROL, next(2));
            onLeftDown(closeOnClickOf(m_pMenu));
            blink({m_pMenu->m_pItems[898], m_pMenu->m_pItems[47], m_pMenu->m_pTabButtons[0]});
            break;
        case 2:
            onPlaceholderBorder(1);
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3077, 3077)

// Question 3069: a hot spot, then undo by title-bar button btn_bar_02 or Ctrl+Z. A click on the blank
// slide only drops the selection, so it undoes nothing.
#include "CQuestion.h"
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3069 : public CQuestion {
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
            // The text box just clicked stays selected until the undo: its drawing tools stand beside the tabs.
            m_pMenu = ribbon<M>(g_pfnGetMenu_PPT07Main, kDrawingToolsContext, {&M::BuildPanel_08, &M::BuildPanel_02},
                                40, 2);
            judgeItem(m_pMenu, m_pMenu->m_pBarButtons[1], next(1));
            onKey('Z', VK_CONTROL, next(2));
            onLeftDown(closeOnClickOf(m_pMenu));
            blink({m_pMenu->m_pBarButtons[1]});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3069, 3069)

// Question 3069: a hot spot, then the selection undone by one of three ways: a click on the slide,
// title-bar button btn_bar_02 or Ctrl+Z.
//
// The slide-click area is taken in the frame's own coordinates, so it holds wherever the stage stands.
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
            judgeItem(m_pMenu, m_pMenu->m_pBarButtons[1], next(2));
            onKey('Z', VK_CONTROL, next(3));
            onLeftDown(closeOnClickOf(m_pMenu));
            onLeftDown(areaClick(range(166, 1020, 165, 500), go(1, 3)));
            blink({m_pMenu->m_pBarButtons[1]});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3069, 3069)

// Question 3078: a hot spot; a Ctrl+click or Shift+click on a second object (the program adds to a selection
// with either key held); Delete (tab-1 item btn_01_09 deletes the
// slide, not the objects chosen on it); title-bar button btn_bar_02 or Ctrl+Z.
//
// The getter answers with the ribbon of the frame shown.
#include "CQuestion.h"
#include "RibbonFrame.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3078 : public CQuestion {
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
            onLeftDown(areaClick(range(534, 668, 259, 315), go(1, 3), anyOf({keyHeld(VK_CONTROL), keyHeld(VK_SHIFT)})));
            break;
        case 3:
            // The two shapes chosen bring their drawing tools.
            m_pMenu = ribbon<M>(g_pfnGetMenu_PPT07Main, kDrawingToolsContext, {&M::BuildPanel_01}, kHomePanel, 2,
                                GetterStyle::FrameSelecting);
            onKey(VK_DELETE, VK_DELETE, next(1));
            onLeftDown(closeOnClickOf(m_pMenu));
            break;
        case 4:
            // Still on the home tab the frame before showed.
            m_pMenu2 = ribbon<M>(g_pfnGetMenu_PPT07Main, 0, {&M::BuildPanel_08, &M::BuildPanel_01}, kHomePanel, 1,
                                 GetterStyle::FrameSelecting);
            judgeItem(m_pMenu2, m_pMenu2->m_pBarButtons[1], next(1));
            onKey('Z', VK_CONTROL, next(2));
            onLeftDown(closeOnClickOf(m_pMenu2));
            blink({m_pMenu2->m_pBarButtons[1]});
            break;
        }
    }

private:
    static constexpr int kHomePanel = 0;
    M* m_pMenu { nullptr };
    M* m_pMenu2 { nullptr };
};

REGISTER_QUESTION(CTM3078, 3078)

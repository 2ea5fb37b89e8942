#pragma once
// Questions 3093 and 3094 are one frame: an item of tab 1's drop-down bk_01_21, which item 20 opens, for words
// selected in a box, whose drawing tools stand beside the tabs.
#include "CQuestion.h"
#include "RibbonFrame.h"

template <int Slot>
class CDropDown0121ItemQuestion : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        using M = CMenu_PPT07Main;
        if (!BeginFrame(n) || n != 1)
            return;
        m_pMenu = ribbon<M>(g_pfnGetMenu_PPT07Main, kit::kDrawingToolsContext, {&M::BuildPanel_01, &M::BuildPanel_01_21},
                            0, 1);
        judgeItem(m_pMenu, m_pMenu->m_pItems[Slot], kit::next(1));
        onLeftDown(closeOnClickOf(m_pMenu));
        blink({m_pMenu->m_pItems[Slot], m_pMenu->m_pItems[20], m_pMenu->m_pTabButtons[0]});
    }

private:
    CMenu_PPT07Main* m_pMenu { nullptr };
};

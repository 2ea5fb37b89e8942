#pragma once
// Questions 3068 and 3086 end on frames that each build a ribbon of their own with tab 1's items and judge
// one item of it; the words formatted stand selected in the box being worked in, so the drawing tools'
// tab stands beside tab 1.
#include "CQuestion.h"
#include "RibbonFrame.h"

class CTabOneRibbonQuestion : public CQuestion {
protected:
    using M = CMenu_PPT07Main;

    // A frame's own ribbon with tab 1's items, its item judged, opened by `opener` (-1: on the tab panel).
    // `tab`: the tab shown, tab 1 or the one the frame before left (its panel among the builders): the
    // learner then opens tab 1 by its blinking button.
    M* tabOneRibbon(std::initializer_list<void (M::*)()> builders, int item, int opener, int tab = 1)
    {
        using namespace kit;
        constexpr int kPanelOfTab[] { 0, 0, 40 };
        M* menu = ribbon<M>(g_pfnGetMenu_PPT07Main, kDrawingToolsContext, builders, kPanelOfTab[tab], tab, GetterStyle::FrameSelecting);
        judgeItem(menu, menu->m_pItems[item], next(1));
        onLeftDown(closeOnClickOf(menu));
        if (opener >= 0)
            blink({menu->m_pItems[opener]});
        blink({menu->m_pItems[item], menu->m_pTabButtons[0]});
        return menu;
    }
};

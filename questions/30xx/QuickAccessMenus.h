#pragma once
// Questions 3008 to 3010 build the same frame 1: the ribbon with the quick-access drop-down; a tool menu
// (m_pPopup, class Tool1) opened by a right click on title-bar buttons 1 to 3; a second tool menu
// (m_pPopup2, class Tool) opened by a right click on the frame, on the tab buttons 1 to 7 or on the main
// bar, inside trigger rectangles; a left click on the frame or the main bar closing the ribbon and both
// menus. A judged item of each menu and a quick-access item record methods 1, 2 and 3.
#include "PopupsPizhuToZiti.h"
#include "RibbonFrame.h"

#include <span>

struct QuickAccessMenus {
    enum Close { Ribbon = 1, Menu = 2, Menu2 = 4, Menus = Menu | Menu2, All = Ribbon | Menus };
    std::span<const kit::Area> triggers;  // of m_pPopup2's opener
    int item;                           // judged item of m_pPopup: method 1, frame 2
    int itemCloses;
    int item2;                          // judged item of m_pPopup2: method 2, next frame
    int item2Closes;
    int quickSlot;                      // judged quick-access item: method 3, next frame
    int quickCloses;
};

class CQuickAccessMenusQuestion : public CRibbonQuestion {
protected:
    void menusFrame(const QuickAccessMenus& q)
    {
        using namespace kit;
        using M = CMenu_PPT07Main;
        ribbonOf(m_pMenu, {.builders = {&M::BuildPanel_09, &M::BuildPanel_02}});
        m_pPopup = component<CPopPPTTool1>(g_pfnGetPopPPTTool1, GetterStyle::LastStored, 23, 361);
        for (int i = 0; i < 3; ++i)
            onRightButton(m_pMenu->m_pBarButtons[i], contextMenu(m_pPopup, {}));
        m_pPopup2 = component<CPopPPTTool>(g_pfnGetPopPPTTool, GetterStyle::LastStored, 23, 361);
        const std::vector<Area> triggers(q.triggers.begin(), q.triggers.end());
        const Rule opener = contextMenu(m_pPopup2, triggers);
        onRightDown(opener);
        for (int i = 0; i < 7; ++i)
            onRightButton(m_pMenu->m_pTabButtons[i], opener);
        onPanelRightDown(m_pMenu->m_pMainBar, opener);
        judge(m_pPopup->m_pItems[q.item - 1], closing(go(1, 2), q.itemCloses));
        judge(m_pPopup2->m_pItems[q.item2 - 1], closing(next(2), q.item2Closes));
        judge(m_pMenu->m_pItems[q.quickSlot], closing(next(3), q.quickCloses));
        blink({m_pMenu->m_pItems[q.quickSlot], m_pMenu->m_pTabButtons[8], m_pMenu->m_pBarButtons[0],
               m_pMenu->m_pBarButtons[1], m_pMenu->m_pBarButtons[2], m_pPopup->m_pItems[q.item - 1],
               m_pPopup2->m_pItems[q.item2 - 1]});
        const Rule closeAll = closeOnClick({ribbonCloser(), closeMenu(m_pPopup), closeMenu(m_pPopup2)});
        onLeftDown(closeAll);
        onPanelLeftDown(m_pMenu->m_pMainBar, closeAll);
    }

    CMenu_PPT07Main* m_pMenu { nullptr };
    CPopPPTTool1* m_pPopup { nullptr };
    CPopPPTTool* m_pPopup2 { nullptr };

private:
    kit::Outcome closing(kit::Outcome outcome, int what) const
    {
        if (what & QuickAccessMenus::Ribbon)
            outcome = closingRibbon(outcome);
        if (what & QuickAccessMenus::Menu)
            outcome = outcome.closing(kit::closeMenu(m_pPopup));
        if (what & QuickAccessMenus::Menu2)
            outcome = outcome.closing(kit::closeMenu(m_pPopup2));
        return outcome;
    }
};

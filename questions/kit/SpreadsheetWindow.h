#pragma once
// The spreadsheet window a chart question switches to: its head laid over a frame with tab panel 2 built
// and shown, one item of that panel judged (the window's menus closed before it records) and blinking
// with its tab button, and a click on the frame closing the window's menus. The presentation ribbon of an
// earlier frame stays alive and reachable through its own getter, but its drop-downs go with its frame.
//
//     spreadsheetFrame(m_pSheet, 686, next(1), {closerOf(m_pMenu)});
#include "RibbonFrame.h"

#include "CMenu_Excel07Main.h"

KIT_COMPONENT(CMenu_Excel07Main, g_pfnGetMenu_Excel07Main, &CMenu_Excel07Main::OnCloseAll)

class CSpreadsheetQuestion : public CRibbonQuestion {
protected:
    static constexpr int kTabPanel2 = 35;  // the panel slot of "Menu_Excel07Main\bk_02"

    // `earlier` closes the components of the frames this one replaces (their drop-downs float over it).
    CMenu_Excel07Main* spreadsheetFrame(CMenu_Excel07Main*& member, int judgedItem, kit::Outcome outcome,
                                        std::initializer_list<kit::Closer> earlier = {})
    {
        for (const kit::Closer& close : earlier)
            if (close)
                close();
        auto* window = component<CMenu_Excel07Main>(g_pfnGetMenu_Excel07Main, kit::GetterStyle::LastStored, 0, 0, 0);
        member = window;
        SetupWindow()->MoveAttached();
        window->BuildPanel_02();
        if (CBkDialog* panel = window->m_pPanels[kTabPanel2])
            panel->ShowWindow(SW_SHOW);
        window->SelectTab(2);
        window->MarkTabOfShownPanel(kTabPanel2);
        CButtonST* target = window->m_pItems[judgedItem];
        nameWindow(target, "spreadsheet item " + std::to_string(judgedItem));
        judge(target, outcome.closing(spreadsheetCloser()));
        blink({target, window->m_pTabButtons[1]});
        onLeftDown(closeOnClick({spreadsheetCloser()}));
        return window;
    }

    static kit::Closer spreadsheetCloser() { return kit::closerOf<CMenu_Excel07Main>(); }
};

#pragma once
// Recipes of the table, chart and SmartArt questions, each a class template over a const table of the
// question's own figures (see Recipes.h for the form): a spot and then one ribbon item; a column or row
// taken by a press or by a selection rectangle; the table menu or the layout tab on one frame; the chart
// dialog after tab-2 item 7.
#include "DialogControls.h"

#include <initializer_list>

namespace kit {

// Frame 1 a hot spot; frame 2 a ribbon whose item `target` records method 1 (the ribbon closed first).
struct SpotThenRibbon {
    int context;
    int shownPanel;
    int tab;
    std::initializer_list<void (CMenu_PPT07Main::*)()> builders;  // run in this order
    int target;
    std::initializer_list<RibbonButton> blinking;
    CloseOn closeOn { CloseOn::Frame };
    // A gallery showing the target's choice a second time, under a heading of its own: that cell applies
    // the same choice, so it takes the click as the target does; -1 for none.
    int sameChoice { -1 };
};

// Frame 1 takes a press inside `press` (method 1, next frame) or a selection rectangle from near the
// anchor to near the target (method 2, frame 3); frame 2 is the layout tab's select list.
struct PressOrSelect {
    CPoint anchor;
    CPoint target;
    Area press;
    int item;     // the item of drop-down bk_11_01 that frame 2 judges
    CPoint start;  // where the demonstration starts the band: near the anchor, outside the press area
};

// The chart dialog after tab-2 item 7: `spots` frames with a hot spot, then a btn_set frame when `set`,
// then the frame whose btn_ok ends it; every other OK or Cancel goes back to frame 1.
struct ChartDialog {
    int spots;
    bool set { false };
};

}  // namespace kit

template <const kit::SpotThenRibbon& R>
class CSpotThenRibbonQuestion : public CDialogControlsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1)
            onLeftDown(hotSpot(0, 1));
        else if (n == 2 && R.sameChoice < 0)
            ribbonFrame(m_pMenu,
                        {.builders = R.builders, .context = R.context, .shownPanel = R.shownPanel, .tab = R.tab},
                        {{kit::item(R.target), kit::next(1)}}, R.blinking, R.closeOn);
        else if (n == 2)
            ribbonFrame(m_pMenu,
                        {.builders = R.builders, .context = R.context, .shownPanel = R.shownPanel, .tab = R.tab},
                        {{kit::item(R.target), kit::next(1)}, {kit::item(R.sameChoice), kit::next(1)}}, R.blinking,
                        R.closeOn);
    }

private:
    CMenu_PPT07Main* m_pMenu { nullptr };
};

template <const kit::PressOrSelect& R>
class CPressOrSelectQuestion : public CDialogControlsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1) {
            onMouseMove(crossOver({kit::square(R.anchor, 200)}));
            CRect client;
            SetupWindow()->GetClientRect(&client);
            selectArea({.anchor = R.anchor, .anchorReach = 50, .overlayTarget = R.target,
                        .end = kit::square(R.target, 50), .outcome = kit::go(2, 3), .over = client,
                        .pressFirst = R.press, .pressOutcome = kit::next(1), .start = R.start});
        } else if (n == 2) {
            tableRibbon(m_pMenu, 11, {&CMenu_PPT07Main::BuildPanel_Table_11, &CMenu_PPT07Main::BuildPanel_Table_11_01},
                        R.item, {kit::item(10057), kit::item(R.item), kit::tabButton(10)});
        }
    }

private:
    CMenu_PPT07Main* m_pMenu { nullptr };
};

// The menu frame is frame 1, or frame 2 after a hot spot on frame 1.
template <const kit::TableMenuFrame& R, int MenuFrame = 2>
class CTableMenuQuestion : public CDialogControlsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n < MenuFrame)
            onLeftDown(hotSpot(0, 1));
        else if (n == MenuFrame)
            tableMenuFrame(m_pPopup, m_pMenu, R);
    }

private:
    CPopPPTTable* m_pPopup { nullptr };
    CMenu_PPT07Main* m_pMenu { nullptr };
};

template <const kit::ChartDialog& R>
class CChartDialogQuestion : public CDialogControlsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        const int setFrame = R.set ? 2 + R.spots : 0;
        const int lastFrame = 2 + R.spots + (R.set ? 1 : 0);
        if (n == 1) {
            ribbonFrame(m_pMenu, {.builders = {&CMenu_PPT07Main::BuildPanel_02}}, {{kit::item(907), kit::next(1)}},
                        {kit::item(907), kit::tabButton(1)});
        } else if (n < lastFrame && n != setFrame) {
            okCancel(631, 448, kit::go(1, 1));
            onLeftDown(hotSpot(0, 1));
        } else if (n == setFrame) {
            blink({buttonRow({{"btn_set", 368, 448, kit::go(1, n + 1)}}).front()}, true);
            okCancel(631, 448, kit::go(1, 1));
        } else if (n == lastFrame) {
            blink({okCancel(631, 448, kit::go(1, n + 1)).front()}, true);
        }
    }

private:
    CMenu_PPT07Main* m_pMenu { nullptr };
};

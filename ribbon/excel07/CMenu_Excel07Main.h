#pragma once
// The simulated head of the spreadsheet program's window that a question lays over a frame: the main bar
// with the tab row, the Office button, the quick-access arrow and ten bar buttons, and, built when first
// needed, every panel: the seven tab panels with their drop-downs and sub-menus, the Office-button menu,
// the quick-access drop-down and, in contexts 1 to 7, the contextual tool tabs.
//
// Questions address buttons and panels by their index in the arrays (declared with the generated members
// by RibbonClassMembers.inc) and call the builders and callbacks by name; both are generated from the
// tables that Excel07Tables.inc lists. Every static callback and every hide operation acts on the head
// `g_pfnGetMenu_Excel07Main` yields, and does nothing without one.
//
// Where the contextual tool tabs plug in: tables/ContextTables.inc lists their table files, one #include a
// line. A table file holds RIBBON_PANEL / RIBBON_OPEN (or the RIBBON_DROPDOWN, RIBBON_SUBMENU and
// RIBBON_CASCADE shapes) rows of ribbon/engine/RibbonRowShapes.inc, with keys named Tag_<position>
// (Image, Tubiao, Ymyj, Table, Art, Smart, Sjtsb) and `.folder` set to the context's picture folder; the
// rows' callbacks are written M::OnOpenPanel_<Key>. The eleven tab callbacks (tables/ContextFrame.inc) already
// exist: each opens the panel row whose slot it names, so a context's tab panel needs only its row:
//   picture 106, chart 128 / 131 / 151, header and footer 289: .templateId = 129, .dy = 56 (placed in the frame)
//   table 189, drawing 193, SmartArt 251 / 256: .templateId = 130, .dy = 56 (a pop-up at that offset)
//   PivotTable 238 / 245: .templateId = 130, .dy = 55
// Slots 106 to 291 are the contexts'; every panel slot must stand in the hide list Excel07Tables.cpp gives
// it, and a row whose list is not the depth of its key (three numbers in list 2) says so with `.level` (the
// tables test checks both). The item layouts are segments
// (ribbon::Segment), in creation order:
//   a column y0 + step (n - 1)             {.x = 2, .y = y0, .yStep = step, .count = n}
//   a column with gaps, or ys given        {.ys = {...}}
//   a position table                       {.kind = Segment::Points, .xy = {x1, y1, x2, y2, ...}}
//   a grid of R rows of C                  {.kind = Segment::Grid, .y = y0, .xStep, .yStep, .count = C, .rows = R,
//                                           .idRule = IdRule::ByColumn} (pictures _RRCC, ids 1001 + column)
//   a gallery (rows of their own length)   the grid with .ys = {...} and .rowLengths = {...}
//   trailing items after a grid            a second column with .number (its first picture number) and .id
//   a fractional step (69.5)               .xStep = 69.5f, cut toward zero per item
//   pictures of another panel              .picture = "folder\\btn_<position>"
#include "RibbonEngine.h"
#include "RibbonPictures.h"

#include <span>
#include <vector>

class CBkDialog;
class CButtonST;

class CMenu_Excel07Main : public ribbon::RibbonEngine {
public:
    static constexpr int kPanelSlots = 292;
    static constexpr int kTabButtons = 12;
    static constexpr int kBarButtons = 10;
    static constexpr int kItemSlots = 8680;

    // Contexts 1-7 add the tool tabs of the picture, chart, header-and-footer, table, drawing, SmartArt and
    // PivotTable tools; any other value builds the plain head.
    CMenu_Excel07Main(CBkDialog* pParent, int x, int y, int nContext);
    ~CMenu_Excel07Main() override = default;

    // Tabs 1 to 8 and the context's own tabs; any other tab (9, a tab the context lacks) is left alone.
    void SelectTab(int n);
#define RIBBON_CLASS CMenu_Excel07Main
#define RIBBON_ROWS "Excel07Tables.inc"
#include "RibbonClassMembers.inc"
#undef RIBBON_CLASS
#undef RIBBON_ROWS

    void buildMainBar();
    void buildTabRow();
    void buildBarButtons();
    void buildContextTabs();
};

extern CMenu_Excel07Main* (*g_pfnGetMenu_Excel07Main)();

#include "StageLayout.h"

#include "AdHtmlDlg.h"
#include "Adverts.h"
#include "CWnd.h"
#include "DesktopHost.h"
#include "Globals.h"
#include "HtmlDlg.h"
#include "StageBar.h"
#include "StudioWindow.h"

#include <algorithm>

namespace {

constexpr int kStageHeight = 600;
constexpr int kStageTop = 10;  // on any screen taller than the stage
constexpr int kWidestModule = 32;
constexpr int kCentringMargin = 240;
constexpr int kSidePanelMinimum = 120;
constexpr int kBottomPanelMinimumScreen = 720;
constexpr int kBottomPanelMinimumHeight = kBottomPanelMinimumScreen - 3 * kStageTop - kStageHeight;

}  // namespace

int StageWidth(int moduleId)
{
    return adverts::StageWidth(moduleId);
}

CSize WidestStageExtent()
{
    return CSize(StageWidth(kWidestModule), kStageTop + kStageHeight);
}

namespace {

BarDock dockFor(const StageScreen& screen, int stageWidth, int stageBottom)
{
    if (screen.cx - stageWidth >= kBarColumnWidth)
        return BarDock::Column;
    if (screen.cy - stageBottom >= kBarStripHeight)
        return BarDock::Strip;
    return BarDock::Floating;
}

}  // namespace

StageLayout ComputeStageLayout(const StageScreen& screen)
{
    const int width = StageWidth(screen.moduleId);
    const int free = screen.cx - width;
    const int top = screen.cy == kStageHeight ? 0 : kStageTop;
    const bool centred = free >= kCentringMargin;

    StageLayout layout;
    layout.dock = dockFor(screen, width, top + kStageHeight);
    int stageX = centred ? free / 2 : 0;
    // The column stands against the stage's right edge; where centring leaves too narrow a band there, the
    // stage goes to the screen's left edge and leaves the band whole.
    if (layout.dock == BarDock::Column && free - stageX < kBarColumnWidth)
        stageX = 0;
    layout.stage = CRect(stageX, top, stageX + width, top + kStageHeight);
    // Beside the stage the bar hides nothing of it; where the screen has no room for that, it lies over the
    // stage's edge, since beyond the screen's edge its text and buttons would be out of the learner's reach.
    layout.bar = CPoint(std::min(layout.stage.right, screen.cx - screen.barSize.cx), kStageHeight - screen.barSize.cy);
    if (layout.dock == BarDock::Column)
        layout.dockedBar = CRect(layout.stage.right, layout.stage.top, layout.stage.right + kBarColumnWidth,
                                 layout.stage.bottom);
    else if (layout.dock == BarDock::Strip)
        layout.dockedBar = CRect(layout.stage.left, layout.stage.bottom, layout.stage.right,
                                 layout.stage.bottom + kBarStripHeight);

    const int panelHeight = top + kStageHeight;
    if (layout.dock == BarDock::Column) {
        // The bands left of the stage and right of the column.
        if (screen.adSidePages > 0 && layout.stage.left >= kSidePanelMinimum)
            layout.leftPanel = CRect(0, 0, layout.stage.left - 10, panelHeight);
        if (screen.adSidePages > 0 && screen.cx - layout.dockedBar.right >= kSidePanelMinimum)
            layout.rightPanel = CRect(layout.dockedBar.right + 10, 0, screen.cx, panelHeight);
    } else if (screen.adSidePages > 0 && free >= kSidePanelMinimum) {
        if (free <= kCentringMargin) {
            layout.rightPanel = CRect(width + 10, 0, width + 10 + free - 20, panelHeight);
        } else {
            layout.leftPanel = CRect(0, 0, (free - 20) / 2, panelHeight);
            layout.rightPanel = CRect((screen.cx + width + 20) / 2, 0, screen.cx, panelHeight);
        }
    }
    if (layout.dock == BarDock::Strip) {
        // What the strip leaves of the band below the stage.
        const int panelTop = layout.dockedBar.bottom + top;
        if (screen.adBottomPages > 0 && screen.cy - top - panelTop >= kBottomPanelMinimumHeight)
            layout.bottomPanel = CRect(0, panelTop, screen.cx, screen.cy - top);
    } else if (screen.cy >= kBottomPanelMinimumScreen && screen.adBottomPages > 0) {
        layout.bottomPanel = CRect(0, 2 * top + kStageHeight, screen.cx, screen.cy - top);
    }
    return layout;
}

StageLayout ApplyStageLayout(CStudioWindow& main, CWnd& stage, CStageBar& bar, bool examStage)
{
    CRect barRect;
    bar.GetWindowRect(&barRect);
    StageScreen screen;
    screen.cx = GetSystemMetrics(SM_CXSCREEN);
    screen.cy = GetSystemMetrics(SM_CYSCREEN);
    screen.moduleId = g_nModuleID;
    screen.barSize = CSize(barRect.Width(), barRect.Height());
    screen.adSidePages = g_nAdSidePages;
    screen.adBottomPages = g_nAdBottomPages;
    const StageLayout layout = ComputeStageLayout(screen);

    if (layout.dock == BarDock::Floating)
        bar.SetWindowPos(HWND_TOPMOST, layout.bar.x, layout.bar.y, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    else
        bar.SetWindowPos(HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    if (main.m_pLeftHtmlDlg)
        main.m_pLeftHtmlDlg->ShowWindow(SW_HIDE);
    // The layout is the screen's; a stage that is a child window of the main window is placed in its client
    // area, which need not start at the screen's corner.
    CRect place = layout.stage;
    if (CWnd* parent = (stage.GetStyle() & WS_CHILD) ? stage.GetParent() : nullptr)
        parent->ScreenToClient(&place);
    stage.SetWindowPos(static_cast<HWND>(nullptr), place.left, place.top, place.Width(), place.Height(),
                       SWP_NOZORDER | SWP_SHOWWINDOW);
    main.ShowOnlyPage(&stage);
    PlaceStageAdverts(main, layout, examStage);
    if (layout.dock == BarDock::Floating)
        bar.SetHome(layout.bar, layout.stage);
    else
        bar.Dock(layout.dock, layout.dockedBar);
    return layout;
}

void PlaceStageAdverts(CStudioWindow& main, const StageLayout& layout, bool examStage)
{
    adverts::PlacePanels(&main, { main.m_pAdLeftDlg, main.m_pAdRightDlg, main.m_pAdBottomDlg },
                         { .left = layout.leftPanel, .right = layout.rightPanel, .bottom = layout.bottomPanel },
                         examStage);
}

void RemoveStageAdverts(CStudioWindow& main)
{
    adverts::RemovePanels({ main.m_pAdLeftDlg, main.m_pAdRightDlg, main.m_pAdBottomDlg });
}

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

}  // namespace

int StageWidth(int moduleId)
{
    return adverts::StageWidth(moduleId);
}

CSize WidestStageExtent()
{
    return CSize(StageWidth(kWidestModule), kStageTop + kStageHeight);
}

StageLayout ComputeStageLayout(const StageScreen& screen)
{
    const int width = StageWidth(screen.moduleId);
    const int free = screen.cx - width;
    const int top = screen.cy == kStageHeight ? 0 : kStageTop;
    const bool centred = free >= kCentringMargin;

    StageLayout layout;
    const int stageX = centred ? free / 2 : 0;
    layout.stage = CRect(stageX, top, stageX + width, top + kStageHeight);
    // Beside the stage the bar hides nothing of it; where the screen has no room for that, it lies over the
    // stage's edge, since beyond the screen's edge its text and buttons would be out of the learner's reach.
    layout.bar = CPoint(std::min(layout.stage.right, screen.cx - screen.barSize.cx), kStageHeight - screen.barSize.cy);

    const int panelHeight = top + kStageHeight;
    if (screen.adSidePages > 0 && free >= kSidePanelMinimum) {
        if (free <= kCentringMargin) {
            layout.rightPanel = CRect(width + 10, 0, width + 10 + free - 20, panelHeight);
        } else {
            layout.leftPanel = CRect(0, 0, (free - 20) / 2, panelHeight);
            layout.rightPanel = CRect((screen.cx + width + 20) / 2, 0, screen.cx, panelHeight);
        }
    }
    if (screen.cy >= kBottomPanelMinimumScreen && screen.adBottomPages > 0)
        layout.bottomPanel = CRect(0, 2 * top + kStageHeight, screen.cx, screen.cy - top);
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

    bar.SetWindowPos(HWND_TOPMOST, layout.bar.x, layout.bar.y, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    if (main.m_pLeftHtmlDlg)
        main.m_pLeftHtmlDlg->ShowWindow(SW_HIDE);
    stage.SetWindowPos(static_cast<HWND>(nullptr), layout.stage.left, layout.stage.top, layout.stage.Width(), layout.stage.Height(),
                       SWP_NOZORDER | SWP_SHOWWINDOW);
    main.ShowOnlyPage(&stage);
    PlaceStageAdverts(main, layout, examStage);
    bar.SetHome(layout.bar, layout.stage);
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

/*
 * Places a control bar, docked or floating, and moves the floating one off what it would cover.
 * SetHome starts a watch whose callback runs KeepOutOfTheWay, which gathers the places to avoid
 * and has barplace::Choose pick a spot. The end of a drag reaches takeDraggedPlace through
 * WindowProc and makes the drop the new home. Dock lays the controls out in a grid and ends the
 * moving, since KeepOutOfTheWay returns at once unless m_dock is Floating.
 */
#include "StageBar.h"

#include "BarPlacement.h"
#include "BkDialog.h"
#include "CFont.h"
#include "DesktopHost.h"
#include "Frame.h"
#include "FrameMgr.h"
#include "Globals.h"
#include "HelpDlg.h"
#include "Input.h"

#include <algorithm>

CStageBar::CStageBar(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {}

CStageBar::~CStageBar() = default;

void CStageBar::SetHome(CPoint home, const CRect& stage)
{
    m_home = home;
    m_stage = stage;
    if (!m_watch)
        m_watch = std::make_unique<platform::WindowsWatch>([this] { KeepOutOfTheWay(); });
    KeepOutOfTheWay();
}

namespace {

bool isShownPanel(const CWnd* window)
{
    // The casts also turn a null window into false before IsWindowVisible is reached.
    return dynamic_cast<const CBkDialog*>(window) && !dynamic_cast<const CFrame*>(window) &&
           !dynamic_cast<const CHelpDlg*>(window) && window->IsWindowVisible();
}

}  // namespace

std::optional<std::pair<std::uint64_t, int>> CStageBar::currentFrame()
{
    if (!g_pCurTM || !g_pCurFrame)
        return std::nullopt;
    // The serial tells apart equal frame numbers of two questions: frame 3 of one is not frame 3
    // of the next.
    return std::make_pair(g_pCurTM->Serial(), g_pCurTM->m_nCurFrame);
}

std::vector<CRect> CStageBar::openPopups()
{
    if (!g_pCurTM || !g_pCurFrame)
        return {};
    // What the frame shows as it appears is part of its screen; what opens later lies over it.
    const bool newFrame = g_pCurTM->Serial() != m_seenQuestion || g_pCurTM->m_nCurFrame != m_seenFrame;
    if (newFrame) {
        m_seenQuestion = g_pCurTM->Serial();
        m_seenFrame = g_pCurTM->m_nCurFrame;
        m_steadyPanels.clear();
    }
    std::vector<CRect> popups;
    for (const CWnd* window : g_pCurTM->m_arWindows) {
        if (!isShownPanel(window))
            continue;
        // The first call on a frame takes every shown panel as steady and returns no pop-ups;
        // later calls return only panels outside that set. A steady panel hidden and shown again
        // on the same frame is still not a pop-up.
        if (newFrame) {
            m_steadyPanels.insert(window->GetSafeHwnd());
        } else if (!m_steadyPanels.count(window->GetSafeHwnd())) {
            CRect rect;
            window->GetWindowRect(&rect);
            popups.push_back(rect);
        }
    }
    return popups;
}

namespace {

constexpr int kMargin = 4;
constexpr int kGap = 4;
constexpr int kRowHeight = 26;
constexpr int kStripCellWidth = 84;  // the widest button's words, "手把手提示", with room around them
constexpr int kRequirementPixels = 16;

// The grid's cells from the top left corner `origin`, each column `cellWidth` wide.
CRect cellRect(const DockedCell& cell, CPoint origin, int cellWidth)
{
    const int left = origin.x + cell.column * (cellWidth + kGap);
    const int top = origin.y + cell.row * (kRowHeight + kGap);
    // A span takes in the gaps it crosses: two cells of 84 are 2 * 84 + 4 = 172 pixels wide.
    return CRect(left, top, left + cell.span * cellWidth + (cell.span - 1) * kGap, top + kRowHeight);
}

int rowsOf(const DockedGrid& grid)
{
    // Counted from the highest row index, so cells in rows 0 and 2 give 3 rows, and an empty grid
    // gives 0.
    int rows = 0;
    for (const DockedCell& cell : grid.cells)
        rows = std::max(rows, cell.row + 1);
    return rows;
}

}  // namespace

void CStageBar::Dock(BarDock dock, const CRect& place)
{
    if (!GetSafeHwnd() || dock == BarDock::Floating)
        return;
    m_dock = dock;
    SetWindowPos(static_cast<HWND>(nullptr), place.left, place.top, place.Width(), place.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // Read after the move above, because the layout below needs the client area of the new size,
    // without frame and caption.
    CRect client;
    GetClientRect(&client);
    const DockedGrid grid = dockedGrid(dock);
    const int gridHeight = rowsOf(grid) * kRowHeight + (rowsOf(grid) - 1) * kGap;
    CPoint origin;
    int cellWidth = 0;
    CRect requirement;
    if (dock == BarDock::Column) {
        // The buttons across the top, the requirement below them down to the bar's foot.
        origin = CPoint(kMargin, kMargin);
        // grid.columns must not be zero. A client width of 240 with 3 columns gives (240 - 8 - 8)
        // / 3 = 74; the 2 pixels lost in the division stay free at the right.
        cellWidth = (client.Width() - 2 * kMargin - (grid.columns - 1) * kGap) / grid.columns;
        requirement = CRect(kMargin, kMargin + gridHeight + kGap, client.right - kMargin, client.bottom - kMargin);
    } else {
        // The requirement across the strip, the buttons at its right end.
        cellWidth = kStripCellWidth;
        // Four columns take 4 * 84 + 3 * 4 = 348 pixels; the requirement gets the width left of
        // them.
        const int gridWidth = grid.columns * cellWidth + (grid.columns - 1) * kGap;
        origin = CPoint(client.right - kMargin - gridWidth, kMargin);
        requirement = CRect(kMargin, kMargin, origin.x - kGap, client.bottom - kMargin);
    }
    for (const DockedCell& cell : grid.cells)
        if (CWnd* control = GetDlgItem(cell.id)) {
            const CRect rect = cellRect(cell, origin, cellWidth);
            control->SetWindowPos(static_cast<HWND>(nullptr), rect.left, rect.top, rect.Width(), rect.Height(),
                                  SWP_NOZORDER | SWP_NOACTIVATE);
        }
    if (CWnd* box = GetDlgItem(kRequirementBox)) {
        box->SetWindowPos(static_cast<HWND>(nullptr), requirement.left, requirement.top, requirement.Width(),
                          requirement.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        // Made once and kept as a member, since a window draws with the font it is given without
        // owning it.
        if (!m_requirementFont) {
            m_requirementFont = std::make_unique<CFont>();
            m_requirementFont->CreateFont(kRequirementPixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, 0, 0, 0, 0, 0,
                                          "宋体");
        }
        box->SetFont(m_requirementFont.get());
    }
}

void CStageBar::KeepOutOfTheWay()
{
    if (!GetSafeHwnd() || !m_home || m_dock != BarDock::Floating)
        return;
    // Asked for before the visibility check below, so that a frame's steady panels are recorded
    // even while the bar is hidden. Otherwise panels opened in the meantime would pass for part of
    // the frame.
    const std::vector<CRect> popups = openPopups();
    // The first test matters without a question: currentFrame() is then empty and would equal an
    // m_droppedOn that was never set.
    const bool droppedHere = m_droppedOn && m_droppedOn == currentFrame();
    const std::vector<CRect> keepClear = droppedHere ? std::vector<CRect> {} : barplace::FramePlaces();
    const freeplace::InView inView = droppedHere ? freeplace::InView {} : barplace::ShownPlaces();
    const std::vector<CRect> dialogs = droppedHere ? std::vector<CRect> {} : barplace::OpenDialogs();
    // Hidden during a demonstration; and while the learner drags it, the bar is where the learner puts it.
    if (!IsWindowVisible() || platform::nonClientTracking() == this)
        return;
    CRect rect;
    GetWindowRect(&rect);
    const CSize screen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    // Beside the stage, or wherever the learner dropped it.
    CRect room = barplace::RoomBeside(screen, m_stage, rect.Size());
    const CRect home(*m_home, rect.Size());
    // The room grows to enclose the home as well, which a drag may have put far from the stage.
    room.SetRect(std::min(room.left, home.left), std::min(room.top, home.top), std::max(room.right, home.right),
                 std::max(room.bottom, home.bottom));
    const CPoint place = barplace::Choose(room, rect.Size(), *m_home, keepClear, inView, popups, dialogs);
    // Recorded even when the bar need not move: takeDraggedPlace compares against it to tell a
    // real drag from a mere click.
    m_placed = place;
    if (place != rect.TopLeft())
        SetWindowPos(static_cast<HWND>(nullptr), place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CStageBar::takeDraggedPlace()
{
    CRect rect;
    GetWindowRect(&rect);
    // A press and release on the caption that leaves the bar where it put itself sets no new home.
    if (!m_home || (m_placed && rect.TopLeft() == *m_placed))
        return;
    const CSize screen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    m_home = barplace::OnScreen(screen, rect.Size(), rect.TopLeft());
    // The learner saw what lies under the bar where it was let go: that frame's places and the pop-ups open
    // then no longer send it away.
    openPopups();
    m_droppedOn = currentFrame();
    if (g_pCurTM)
        for (const CWnd* window : g_pCurTM->m_arWindows)
            if (isShownPanel(window))
                m_steadyPanels.insert(window->GetSafeHwnd());
    KeepOutOfTheWay();
}

LRESULT CStageBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A docked bar stands in its band for good: its caption only names the item.
    if (message == WM_NCHITTEST && m_dock != BarDock::Floating) {
        // A caption hit would let the default handling start a window move; a border hit starts
        // none.
        const LRESULT hit = CDialog::WindowProc(message, wParam, lParam);
        return hit == HTCAPTION ? HTBORDER : hit;
    }
    // Read before the base class handles the button's release, which may end the tracking.
    const bool dragging = message == WM_NCLBUTTONUP && platform::nonClientTracking() == this;
    const LRESULT result = CDialog::WindowProc(message, wParam, lParam);
    // The handling above may have destroyed the window, so the handle is checked again.
    if (dragging && GetSafeHwnd())
        takeDraggedPlace();
    return result;
}

void CStageBar::OnDestroy()
{
    // The watch calls back into this bar, so it goes before the rest is taken down.
    m_watch.reset();
    m_home.reset();
    m_dock = BarDock::Floating;
    CDialog::OnDestroy();
}

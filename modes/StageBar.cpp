#include "StageBar.h"

#include "BarPlacement.h"
#include "BkDialog.h"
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
    return dynamic_cast<const CBkDialog*>(window) && !dynamic_cast<const CFrame*>(window) &&
           !dynamic_cast<const CHelpDlg*>(window) && window->IsWindowVisible();
}

}  // namespace

std::optional<std::pair<std::uint64_t, int>> CStageBar::currentFrame()
{
    if (!g_pCurTM || !g_pCurFrame)
        return std::nullopt;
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

void CStageBar::KeepOutOfTheWay()
{
    if (!GetSafeHwnd() || !m_home)
        return;
    const std::vector<CRect> popups = openPopups();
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
    room.SetRect(std::min(room.left, home.left), std::min(room.top, home.top), std::max(room.right, home.right),
                 std::max(room.bottom, home.bottom));
    const CPoint place = barplace::Choose(room, rect.Size(), *m_home, keepClear, inView, popups, dialogs);
    m_placed = place;
    if (place != rect.TopLeft())
        SetWindowPos(static_cast<HWND>(nullptr), place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CStageBar::takeDraggedPlace()
{
    CRect rect;
    GetWindowRect(&rect);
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
    const bool dragging = message == WM_NCLBUTTONUP && platform::nonClientTracking() == this;
    const LRESULT result = CDialog::WindowProc(message, wParam, lParam);
    if (dragging && GetSafeHwnd())
        takeDraggedPlace();
    return result;
}

void CStageBar::OnDestroy()
{
    m_watch.reset();
    m_home.reset();
    CDialog::OnDestroy();
}

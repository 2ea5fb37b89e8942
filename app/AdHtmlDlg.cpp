/*
 * Runs the advert panels beside and below a stage. PlacePanels makes or reuses a panel for each
 * rectangle it is given and starts its timer; from then on the panel drives itself, as OnTimer
 * hands that timer to RotateAdvert, which changes the phase and sets the timer again. RemovePanels
 * ends the cycle by stopping the timers, destroying the windows and clearing the caller's
 * pointers.
 */
#include "AdHtmlDlg.h"

#include "Adverts.h"
#include "DesktopHost.h"
#include "DialogTemplate.h"
#include "Globals.h"

namespace {

// A pop-up without caption or border; the stage start gives it its place.
const DialogTemplate kAdvertTemplate {
    .id = CAdHtmlDlg::IDD,
    .style = WS_POPUP,
    .cx = 319,
    .cy = 200,
};

// The comma expression registers the template while static objects are initialised, so that Create
// can find it by IDD later.
const bool kTemplateRegistered = (registerDialogTemplate(kAdvertTemplate), true);

}  // namespace

CAdHtmlDlg::CAdHtmlDlg(CWnd* pParent, int nFlag) : CDHtmlDialog(IDD, 106, pParent), m_nFlag(nFlag)
{
    (void)kTemplateRegistered;
    ShowRemotePagesOnly();
}

CAdHtmlDlg::~CAdHtmlDlg()
{
    if (m_hWnd)
        DestroyWindow();
}

BOOL CAdHtmlDlg::OnInitDialog()
{
    if (m_nFlag)
        SetFlatScrollBars(true);
    return CDHtmlDialog::OnInitDialog();
}

void CAdHtmlDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == adverts::kPanelTimer)
        RotateAdvert(nIDEvent);
    else
        CDHtmlDialog::OnTimer(nIDEvent);
}

void CAdHtmlDlg::RotateAdvert(UINT_PTR)
{
    // The parity of the count is the phase: odd ticks show, even ticks hide. The first tick is 1,
    // so the first delay ends in a showing.
    const int tick = ++m_nTick;
    KillTimer(adverts::kPanelTimer);
    if (tick % 2 == 1) {
        const int cx = GetSystemMetrics(SM_CXSCREEN);
        const int cy = GetSystemMetrics(SM_CYSCREEN);
        Navigate(adverts::PanelPageUrl(adverts::BaseUrl(), m_nSide, tick, cx, cy, adverts::StageWidth(g_nModuleID)));
        ShowWindow(SW_SHOW);
    } else {
        ShowWindow(SW_HIDE);
    }
    // Show and hide times differ, so the timer is set anew after each tick. With the initial
    // values tick 1 shows for 180010 ms and tick 2 hides for 480020 ms.
    SetTimer(adverts::kPanelTimer, adverts::IntervalAfterTick(tick, m_bExam), nullptr);
}

namespace adverts {

namespace {

void placeOne(CWnd* owner, CAdHtmlDlg*& member, const std::optional<CRect>& place, int side, bool exam)
{
    if (!place)
        return;
    // A panel kept from an earlier stage start is used again with its m_nTick running on, so its
    // pages continue where they were.
    if (!member) {
        // Owned by the main window's member until the removal at a stage end deletes it.
        member = new CAdHtmlDlg(nullptr, 0);
        // A failed creation leaves the member null, so the next stage start tries again.
        if (!member->Create(CAdHtmlDlg::IDD, owner)) {
            delete member;
            member = nullptr;
            return;
        }
    }
    member->SetWindowPos(static_cast<const CWnd*>(nullptr), place->left, place->top, place->Width(), place->Height(), SWP_NOZORDER);
    member->ShowWindow(SW_SHOW);
    member->ShowWindow(SW_HIDE);
    member->m_nSide = side;
    if (exam)
        member->m_bExam = TRUE;
    member->SetTimer(kPanelTimer, FirstDelay(exam), nullptr);
}

// The pointer comes by reference and ends null, so a second removal does nothing and a later
// placing makes a new panel.
void removeOne(CAdHtmlDlg*& member)
{
    if (!member)
        return;
    if (member->GetSafeHwnd()) {
        member->KillTimer(kPanelTimer);
        member->ShowWindow(SW_HIDE);
        member->DestroyWindow();
    }
    delete member;
    member = nullptr;
}

}  // namespace

void PlacePanels(CWnd* owner, PanelMembers panels, const PanelPlaces& places, bool exam)
{
    placeOne(owner, panels.left, places.left, Left, exam);
    placeOne(owner, panels.right, places.right, Right, exam);
    placeOne(owner, panels.bottom, places.bottom, Bottom, exam);
}

void RemovePanels(PanelMembers panels)
{
    removeOne(panels.bottom);
    removeOne(panels.right);
    removeOne(panels.left);
}

}  // namespace adverts

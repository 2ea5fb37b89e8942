#include "Frame.h"

#include "ButtonST.h"
#include "CScrollBar.h"
#include "Figure.h"
#include "FinishDlg.h"
#include "FrameInfo.h"
#include "FrameMgr.h"
#include "FreePlace.h"
#include "Globals.h"
#include "HelpDlg.h"
#include "Input.h"
#include "KM.h"
#include "LivenessGuard.h"
#include "NameTip.h"
#include "QuestionKeys.h"

#include <algorithm>

CFrame::CFrame() : CBkDialog(nullptr) {}

void CFrame::OnDestroy()
{
    runtime::NameTip::instance().forget(*this);
    CBkDialog::OnDestroy();
}

BOOL CFrame::OnInitDialog()
{
    CDialog::OnInitDialog();
    return TRUE;
}

bool CFrame::HasHintLines() const
{
    return m_pFrameInfo && !m_pFrameInfo->m_helpInfo.m_arLines.empty();
}

CRect CFrame::HintPlace() const
{
    CRect place;
    if (m_pHelpDlg && m_pHelpDlg->GetSafeHwnd()) {
        m_pHelpDlg->GetWindowRect(&place);
        return place;
    }
    if (!HasHintLines() || !GetSafeHwnd())
        return {};
    // As the hint window is made: attached at its TISHI offset from the frame, at the size its lines take.
    GetWindowRect(&place);
    const int* tishi = m_pFrameInfo->m_helpInfo.m_rcHint;
    return CRect(CPoint(place.left + tishi[0], place.top + tishi[1]), CHelpDlg::HintSize(*m_pFrameInfo));
}

void CFrame::StartHint()
{
    OnBeforeHint();
    if (!m_pHelpDlg && HasHintLines()) {
        m_pHelpDlg = new CHelpDlg(m_pFrameInfo, nullptr);  // owned by the question's window list
        m_pHelpDlg->Create(CHelpDlg::IDD, this);
        m_pHelpDlg->ShowWindow(SW_HIDE);
        MoveAttached();
    }
    if (!m_pHelpDlg)
        return;
    MarkJudgedPlaces();
    m_pHelpDlg->ShowWindow(SW_SHOW);
    m_pHelpDlg->NavigateToPage();
    OnTimer(kBlinkTimer);
    SetTimer(kBlinkTimer, kBlinkInterval, nullptr);
}

void CFrame::MarkJudgedPlaces()
{
    if (m_bPlacesMarked || !m_pFrameMgr)
        return;
    m_bPlacesMarked = TRUE;
    for (const CRect& outline : JudgedPlaceOutlines()) {
        auto* figure = new CFigure;  // owned by the current question's objects from its constructor on
        figure->m_rect = outline;
        m_arHotSpots.push_back(figure);
    }
}

std::vector<CRect> CFrame::JudgedPlaceOutlines() const
{
    std::vector<CRect> outlines;
    if (!m_pFrameMgr)
        return outlines;
    CRect client;
    GetClientRect(&client);
    auto marked = [this](const CRect& place) {
        const auto meets = [&place](const CRect& other) { return CRect().IntersectRect(place, other); };
        return std::any_of(m_arHotSpots.begin(), m_arHotSpots.end(),
                           [&](const CFigure* figure) { return figure && meets(figure->m_rect); }) ||
               std::any_of(m_arBlink.begin(), m_arBlink.end(), [&](const CButtonST* button) {
                   CRect face;
                   button->GetWindowRect(&face);
                   ScreenToClient(&face);
                   return meets(face);
               });
    };
    for (CRect place : m_pFrameMgr->ForwardPlaces()) {
        ScreenToClient(&place);
        // A wide area (the slide, where a click anywhere counts) needs no frame; nor does a place the
        // question's own figures or blinking buttons already show.
        const bool wide = 4LL * place.Width() * place.Height() > 1LL * client.Width() * client.Height();
        if (place.IsRectEmpty() || wide || !CRect().IntersectRect(place, client) || marked(place))
            continue;
        // Outside the place, so that a control standing there does not hide the frame.
        place.InflateRect(3, 3);
        outlines.push_back(place);
    }
    return outlines;
}

void CFrame::StopHint()
{
    KillTimer(kBlinkTimer);
    m_bHintShown = 0;
    m_bBlinkOn = FALSE;
    if (m_pHelpDlg)
        m_pHelpDlg->ShowWindow(SW_HIDE);
    // No figure outline may stay on the frame, and no blink button may stay lit.
    if (!m_arHotSpots.empty()) {
        Invalidate(TRUE);
        UpdateWindow();
    }
    for (CButtonST* button : m_arBlink) {
        button->m_bHighlight = FALSE;
        button->Invalidate(TRUE);
        button->UpdateWindow();
    }
}

void CFrame::CreateFinishPanel()
{
    m_pFinishDlg = new CFinishDlg(nullptr);  // owned by the question's window list
    m_pFinishDlg->Create(CFinishDlg::IDD, this);
    m_arChildren.push_back(m_pFinishDlg);
    m_pFinishDlg->SetWindowPos(HWND_TOP, 0, 0, CFinishDlg::kWidth, CFinishDlg::kHeight,
                               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const QImage face = g_pCurKM ? g_pCurKM->GetSharedImage("share\\bk_finish.jpg") : QImage();
    m_pFinishDlg->SetBackground(face, TRUE, TRUE, CPoint(0, 0));
    m_pFinishDlg->FitToBackground();
    CRect panel;
    m_pFinishDlg->GetWindowRect(&panel);
    // Centred on the frame, unless it would hide what the question changed or what the frame gives to read
    // (the slide's title and words, the ribbon): then the place nearest that hides none of them, else the one
    // off the result that hides least of the rest. With no place off the result (the whole window changed) it
    // stays centred.
    const CPoint centred(m_sizeBk.cx / 2 - 137, m_sizeBk.cy / 2 - 74);
    const std::vector<CRect> result = m_pFrameInfo ? m_pFrameInfo->m_arResult : std::vector<CRect> {};
    const std::vector<CRect> read = m_pFrameInfo ? m_pFrameInfo->m_arRead : std::vector<CRect> {};
    CPoint at = freeplace::Choose(CRect(CPoint(0, 0), m_sizeBk), panel.Size(), {centred}, result, {.read = read, .dearer = {}});
    if (std::any_of(result.begin(), result.end(), [&](const CRect& place) { return freeplace::Overlaps(CRect(at, panel.Size()), place); }))
        at = centred;
    m_pFinishDlg->SetWindowPos(HWND_TOP, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CFrame::PreTranslateMessage(MSG* pMsg)
{
    if (const std::optional<BOOL> swallowed = questionkeys::preTranslate(pMsg))
        return *swallowed;
    // The wheel over the frame's screen or a scroll bar, and the page keys where no box takes words, reach what
    // the screen shows there (a long page of a dialog).
    CWnd* target = FromHandle(pMsg->hwnd);
    const bool onScreen = target == this || (target && IsChild(target) && dynamic_cast<CScrollBar*>(target));
    if (pMsg->message == WM_MOUSEWHEEL && onScreen &&
        AnswerWheel(CPoint(GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam)), short(HIWORD(pMsg->wParam))))
        return TRUE;
    if (pMsg->message == WM_KEYDOWN && onScreen && m_pAnswers && g_pCurFrame == this && m_pAnswers->KeyDown(*this, UINT(pMsg->wParam)))
        return TRUE;
    if (pMsg->message == WM_CHAR && target == this && m_pAnswers && g_pCurFrame == this && m_pAnswers->Typed(*this, UINT(pMsg->wParam)))
        return TRUE;
    // The dialog's standard handling, not the panel's: the panel would hand the key to the hook again.
    return CDialog::PreTranslateMessage(pMsg);
}

void CFrame::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kClickTimer) {
        KillTimer(kClickTimer);
        m_pfnOnLButtonDown(this);
        return;
    }
    if (nIDEvent == kMultiClickTimer) {
        KillTimer(kMultiClickTimer);
        if (m_nClickCount >= m_nClicksNeeded)
            m_pfnOnClicks(this);
        m_nClickCount = 0;
        return;
    }
    CBkDialog::OnTimer(nIDEvent);
}

void CFrame::CountClick()
{
    if (m_nClickCount == 0)
        SetTimer(kMultiClickTimer, UINT(m_nMultiClickTime), nullptr);
    if (++m_nClickCount >= m_nClicksNeeded) {
        m_nClickCount = 0;
        KillTimer(kMultiClickTimer);
        m_pfnOnClicks(this);
    }
}

// The frame's handlers call the frame slots and then the window's default handling; the panel's own
// mouse slots belong to plain panels and are skipped.

void CFrame::OnLButtonDown(UINT nFlags, CPoint point)
{
    runtime::NameTip::instance().pressOn(*this);
    const platform::LivenessGuard alive(*this);
    if (m_bDblClickMode)
        SetTimer(kClickTimer, GetDoubleClickTime() + 20, nullptr);
    else if (m_bMultiClickMode)
        CountClick();
    else
        m_pfnOnLButtonDown(this);
    if (!alive())
        return;
    AnswerPress(point);
    CDialog::OnLButtonDown(nFlags, point);
}

void CFrame::AnswerPress(CPoint point)
{
    if (m_pAnswers && g_pCurFrame == this && IsWindowVisible())
        m_pAnswers->Pressed(*this, point);
}

bool CFrame::AnswerWheel(CPoint screenPoint, int delta)
{
    if (!m_pAnswers || g_pCurFrame != this || !IsWindowVisible())
        return false;
    CPoint point = screenPoint;
    ScreenToClient(&point);
    return m_pAnswers->Wheeled(*this, point, delta);
}

void CFrame::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (m_bDblClickMode)
        KillTimer(kClickTimer);
    const platform::LivenessGuard alive(*this);
    m_pfnOnLButtonDblClk(this);
    if (!alive())
        return;
    // The second of two quick presses arrives as a double click; counted as the click it is, three quick
    // clicks make three.
    if (m_bMultiClickMode && !m_bDblClickMode)
        CountClick();
    if (!alive())
        return;
    // To what the screen shows the second press is a press like the first: a box ticked twice quickly is clear.
    AnswerPress(point);
    CDialog::OnLButtonDblClk(nFlags, point);
}

void CFrame::OnLButtonUp(UINT nFlags, CPoint point)
{
    const platform::LivenessGuard alive(*this);
    m_pfnOnLButtonUp(this);
    if (!alive())
        return;
    if (m_pAnswers && g_pCurFrame == this && IsWindowVisible())
        m_pAnswers->Released(*this, point);
    CDialog::OnLButtonUp(nFlags, point);
}

void CFrame::OnCaptureChanged(CWnd* pWnd)
{
    m_pfnOnCaptureLost(this);
    CDialog::OnCaptureChanged(pWnd);
}

void CFrame::OnRButtonDown(UINT nFlags, CPoint point)
{
    runtime::NameTip::instance().pressOn(*this);
    m_pfnOnRButtonDown(this);
    CDialog::OnRButtonDown(nFlags, point);
}

void CFrame::OnRButtonUp(UINT nFlags, CPoint point)
{
    m_pfnOnRButtonUp(this);
    CDialog::OnRButtonUp(nFlags, point);
}

void CFrame::OnMouseMove(UINT nFlags, CPoint point)
{
    NameArea(point);
    m_pfnOnMouseMove(this);
    CDialog::OnMouseMove(nFlags, point);
}

// A frame's named areas are its script's (a master view's thumbnails), or what its answers draw over it now.
const std::vector<framescript::NamedArea>& CFrame::NamedAreas() const
{
    static const std::vector<framescript::NamedArea> none;
    if (m_pAnswers && !m_pAnswers->NamedNow().empty())
        return m_pAnswers->NamedNow();
    return m_pFrameInfo ? m_pFrameInfo->m_arNamed : none;
}

void CFrame::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    m_pfnOnHScroll(this);
    OnBkHScroll(nSBCode, nPos, pScrollBar);
}

void CFrame::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    const platform::LivenessGuard alive(*this);
    m_pfnOnVScroll(this);
    if (!alive())
        return;
    OnBkVScroll(nSBCode, nPos, pScrollBar);
    if (alive() && pScrollBar && m_pAnswers && g_pCurFrame == this)
        m_pAnswers->Scrolled(*this, *pScrollBar);
}

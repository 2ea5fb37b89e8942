/*
 * Makes a scroll bar move its own thumb and then tell its owner. A reflected scroll message
 * reaches OnChildNotify, which has ScrollTarget work out the new position from the current one and
 * ScrollLimit, sets it, and calls the slot for the message's direction. Other reflected messages
 * go to the base class.
 */
#include "ScrollBarEx.h"

#include "FrameMgr.h"
#include "Globals.h"
#include "LivenessGuard.h"

#include <algorithm>

CScrollBarEx::CScrollBarEx()
{
    if (g_pCurTM)
        g_pCurTM->RegisterWindow(this);
}

CScrollBarEx::~CScrollBarEx()
{
    if (m_hWnd)
        DestroyWindow();
}

int CScrollBarEx::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    const int result = CScrollBar::OnCreate(lpCreateStruct);
    if (result == 0 && g_pFont)
        SetFont(g_pFont);
    return result;
}

int CScrollBarEx::ScrollLimit() const
{
    int minPos = 0;
    int maxPos = 0;
    GetScrollRange(&minPos, &maxPos);
    SCROLLINFO info;
    GetScrollInfo(&info, SIF_PAGE);
    // With a range of 0 to 100 and a page of 10 the limit is 91, so the last position is 90.
    return maxPos + 1 - int(info.nPage);
}

int CScrollBarEx::ScrollTarget(UINT nSBCode, int nTrackPos, int position, int limit)
{
    const int last = limit - 1;
    switch (nSBCode) {
    case SB_LINEUP: return std::max(position - 1, 0);
    case SB_LINEDOWN: return std::min(position + 1, last);
    case SB_PAGEUP: return std::max(position - kPageStep, 0);
    case SB_PAGEDOWN: return std::min(position + kPageStep, last);
    case SB_TOP: return 0;
    case SB_BOTTOM: return last;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: return nTrackPos;
    default: return position;   // end of scrolling and anything else
    }
}

BOOL CScrollBarEx::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_HSCROLL && message != WM_VSCROLL)
        return CScrollBar::OnChildNotify(message, wParam, lParam, pResult);
    // Taken before the thumb moves: if that destroys the bar, its slots are gone too and must not
    // be called.
    const platform::LivenessGuard alive(*this);
    // The position travels in 16 bits and is read as signed, so -5 does not arrive as 65531.
    const int target = ScrollTarget(LOWORD(wParam), short(HIWORD(wParam)), GetScrollPos(), ScrollLimit());
    SetScrollPos(target, TRUE);
    // Every action is reported, the end of scrolling too: one click on an arrow calls the slot twice.
    if (alive())
        (message == WM_HSCROLL ? m_pfnOnHScroll : m_pfnOnVScroll)(this);
    if (pResult)
        *pResult = 0;
    return TRUE;
}

/*
 * Passes a slider's capture release and its scroll messages on to two slots, and registers the
 * slider with the current question, if there is one, when it is built. The release comes in
 * through OnChildNotify, which answers it itself; notifications it does not handle go to the base
 * class.
 */
#include "SliderCtrlEx.h"

#include "FrameMgr.h"
#include "Globals.h"

CSliderCtrlEx::CSliderCtrlEx()
{
    if (g_pCurTM)
        g_pCurTM->RegisterWindow(this);
}

CSliderCtrlEx::~CSliderCtrlEx()
{
    if (m_hWnd)
        DestroyWindow();
}

int CSliderCtrlEx::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    const int result = CSliderCtrl::OnCreate(lpCreateStruct);
    if (result == 0 && g_pFont)
        SetFont(g_pFont);
    return result;
}

BOOL CSliderCtrlEx::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_NOTIFY && lParam) {
        // Every WM_NOTIFY structure begins with an NMHDR, so the code can be read before the kind
        // is known.
        const int code = reinterpret_cast<const NMHDR*>(lParam)->code;
        if (code == NM_RELEASEDCAPTURE) {
            m_pfnOnReleasedCapture(this);
            if (pResult)
                *pResult = 0;
            return TRUE;
        }
        if (code == TRBN_THUMBPOSCHANGING) {
            if (pResult)
                *pResult = 0;   // the thumb may move
            return TRUE;
        }
    }
    return CSliderCtrl::OnChildNotify(message, wParam, lParam, pResult);
}

void CSliderCtrlEx::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    m_pfnOnScroll(this);
    CSliderCtrl::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CSliderCtrlEx::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    m_pfnOnScroll(this);
    CSliderCtrl::OnVScroll(nSBCode, nPos, pScrollBar);
}

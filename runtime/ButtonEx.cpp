/*
 * Joins the current question on construction, sets the shared font once window creation succeeds,
 * and turns click notifications into slot calls.
 */
#include "ButtonEx.h"

#include "FrameMgr.h"
#include "Globals.h"

CButtonEx::CButtonEx()
{
    if (g_pCurTM)
        g_pCurTM->RegisterWindow(this);
}

CButtonEx::~CButtonEx()
{
    if (m_hWnd)
        DestroyWindow();
}

int CButtonEx::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    const int result = CButton::OnCreate(lpCreateStruct);
    if (result == 0 && g_pFont)
        SetFont(g_pFont);
    return result;
}

BOOL CButtonEx::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        m_pfnOnClick(this);
        // TRUE ends the notification here, whereas CButtonST returns FALSE so that its parent
        // still gets the click.
        return TRUE;
    }
    return CButton::OnChildNotify(message, wParam, lParam, pResult);
}

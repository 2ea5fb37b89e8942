/*
 * Handles messages in two places: WindowProc sees the edit's own input, for Enter and whole-cell
 * selection, while OnChildNotify answers the notifications and colour requests meant for the
 * parent. Both fall back to CEdit for what they don't handle.
 */
#include "EditEx.h"

#include "CDC.h"
#include "FrameMgr.h"
#include "Globals.h"

CEditEx::CEditEx()
{
    if (g_pCurTM)
        g_pCurTM->RegisterWindow(this);
}

CEditEx::~CEditEx()
{
    if (m_hWnd)
        DestroyWindow();
}

int CEditEx::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    const int result = CEdit::OnCreate(lpCreateStruct);
    if (result == 0 && g_pFont)
        SetFont(g_pFont);
    return result;
}

LRESULT CEditEx::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Without a slot, Enter goes on to CEdit like any other character.
    if (message == WM_CHAR && wParam == VK_RETURN && m_pfnOnEnter)
        return m_pfnOnEnter(this);
    if (!m_bSelectsWhole)
        return CEdit::WindowProc(message, wParam, lParam);
    // A double click arrives as press, release, double click, release: the first release selects
    // the whole cell, and the flag set here stops the second from doing so again.
    if (message == WM_LBUTTONDBLCLK)
        m_bEditingWithin = true;
    else if (message == WM_KILLFOCUS)
        m_bEditingWithin = false;
    const LRESULT result = CEdit::WindowProc(message, wParam, lParam);
    // On the release: the press and any drag after it placed the caret first.
    if (message == WM_LBUTTONUP && !m_bEditingWithin && m_hWnd)
        SetSel(0, -1);
    return result;
}

BOOL CEditEx::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    switch (message) {
    case WM_COMMAND:
        switch (HIWORD(wParam)) {
        case EN_CHANGE:
            m_pfnOnChange(this);
            return TRUE;
        case EN_UPDATE:
        case EN_KILLFOCUS:
            return TRUE;
        default:
            break;
        }
        break;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC: {
        // A read-only or disabled edit asks as a static does; both get the edit's colours.
        auto* dc = reinterpret_cast<CDC*>(wParam);
        if (dc) {
            dc->SetTextColor(m_crText);
            dc->SetBkColor(m_crBack);
        }
        // The previous brush goes before the member is reused. It is a member because the reply
        // holds its address, which must outlive this call.
        m_brush.DeleteObject();
        if (m_bHollow)
            m_brush.CreateStockObject(NULL_BRUSH);
        else
            m_brush.CreateSolidBrush(m_crBack);
        if (pResult)
            *pResult = LRESULT(static_cast<CBrush*>(&m_brush));
        return TRUE;
    }
    default:
        break;
    }
    return CEdit::OnChildNotify(message, wParam, lParam, pResult);
}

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
    if (message == WM_CHAR && wParam == VK_RETURN && m_pfnOnEnter)
        return m_pfnOnEnter(this);
    return CEdit::WindowProc(message, wParam, lParam);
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

/*
 * Routes three of the box's own notifications into callback slots and ties the window to the
 * object's life, with g_pCurTM told of it at construction when there is one.
 */
#include "ComboBox_Ex.h"

#include "FrameMgr.h"
#include "Globals.h"

CComboBox_Ex::CComboBox_Ex()
{
    if (g_pCurTM)
        g_pCurTM->RegisterWindow(this);
}

CComboBox_Ex::~CComboBox_Ex()
{
    if (m_hWnd)
        DestroyWindow();
}

int CComboBox_Ex::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    const int result = CComboBox::OnCreate(lpCreateStruct);
    // The edit field is part of the box's client area, so it takes the same font.
    if (result == 0 && g_pFont)
        SetFont(g_pFont);
    return result;
}

BOOL CComboBox_Ex::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND) {
        // An empty slot does nothing, yet its notification still counts as handled; other codes go
        // on to the base class.
        switch (HIWORD(wParam)) {
        case CBN_EDITCHANGE: m_pfnOnEditChange(this); return TRUE;
        case CBN_SELCHANGE: m_pfnOnSelChange(this); return TRUE;
        case CBN_SELENDOK: m_pfnOnSelEndOk(this); return TRUE;
        default: break;
        }
    }
    return CComboBox::OnChildNotify(message, wParam, lParam, pResult);
}

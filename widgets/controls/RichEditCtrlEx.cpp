/*
 * Runs one of three slots for a WM_COMMAND notification passed back to the control, and sets the
 * shared font once its window exists.
 */
#include "RichEditCtrlEx.h"

#include "FrameMgr.h"

int CRichEditCtrlEx::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CRichEditCtrl::OnCreate(lpCreateStruct) == -1)
        return -1;
    SetFont(g_pFont, TRUE);
    return 0;
}

BOOL CRichEditCtrlEx::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND) {
        switch (HIWORD(wParam)) {
        case EN_CHANGE:
            m_pfnOnChange(this);
            return TRUE;
        case EN_UPDATE:
            m_pfnOnUpdate(this);
            return TRUE;
        case EN_KILLFOCUS:
            m_pfnOnKillFocus(this);
            return TRUE;
        // Other codes leave the switch and reach the base class below.
        default:
            break;
        }
    }
    return CRichEditCtrl::OnChildNotify(message, wParam, lParam, pResult);
}

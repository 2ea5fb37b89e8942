/*
 * Fills in the record and registers it with any current question.
 */
#include "PopupInfo.h"

#include "FrameMgr.h"
#include "Globals.h"

CPopupInfo::CPopupInfo(int x, int y, CWnd* pWnd) : m_x(x), m_y(y), m_pWnd(pWnd)
{
    if (g_pCurTM)
        g_pCurTM->RegisterOwned(this);
}

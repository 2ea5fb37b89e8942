/*
 * Sets the font only once the base class has created the window.
 */
#include "ProgressCtrlEx.h"

#include "FrameMgr.h"

int CProgressCtrlEx::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CProgressCtrl::OnCreate(lpCreateStruct) == -1)
        return -1;
    SetFont(g_pFont, TRUE);
    return 0;
}

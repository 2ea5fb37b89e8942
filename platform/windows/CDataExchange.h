#pragma once
// The direction and the window of one data exchange between a dialog's members and what it shows.
#include "WinTypes.h"

class CWnd;

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate) : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd)
    {
    }

    BOOL m_bSaveAndValidate { FALSE };  // TRUE: from the window into the members
    CWnd* m_pDlgWnd { nullptr };
};

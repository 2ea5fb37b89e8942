/*
 * Creates its window under the rich-edit class name and leaves the editing to CEdit; the event
 * mask is merely stored and swapped.
 */
#include "CRichEditCtrl.h"

CRichEditCtrl::CRichEditCtrl() = default;

CRichEditCtrl::~CRichEditCtrl()
{
    if (m_hWnd)
        DestroyWindow();
}

BOOL CRichEditCtrl::Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateEx(0, "RichEdit20A", "", dwStyle, rect, pParentWnd, nID);
}

DWORD CRichEditCtrl::SetEventMask(DWORD dwEventMask)
{
    const DWORD old = m_dwEventMask;
    m_dwEventMask = dwEventMask;
    return old;
}

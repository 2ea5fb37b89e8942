/*
 * Borrows the painter of the window's paint in progress, if there is one, from construction until
 * destruction.
 */
#include "CPaintDC.h"

#include "CWnd.h"
#include "WndWidget.h"

CPaintDC::CPaintDC(CWnd* pWnd) : m_pWnd(pWnd)
{
    m_ps.hdc = this;
    if (pWnd && pWnd->m_pPaintPainter) {
        attachPainter(pWnd->m_pPaintPainter);
        m_ps.rcPaint = pWnd->m_rectPaint;
    }
    if (pWnd && pWnd->m_client)
        SelectObject(pWnd->m_pFont);
}

CPaintDC::~CPaintDC()
{
    detachPainter();
}

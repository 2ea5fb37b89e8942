/*
 * Borrows the window's paint painter while there is one, and otherwise serves as a blit source by
 * grabbing the screen under the client area.
 */
#include "CClientDC.h"

#include "CWnd.h"
#include "DesktopHost.h"

#include <QImage>

CClientDC::CClientDC(CWnd* pWnd) : m_pWnd(pWnd)
{
    if (pWnd && pWnd->m_pPaintPainter)
        attachPainter(pWnd->m_pPaintPainter);
    if (pWnd)
        SelectObject(pWnd->m_pFont);
}

CClientDC::~CClientDC()
{
    detachPainter();
}

QImage CClientDC::sourceImage() const
{
    DesktopHost* host = DesktopHost::instance();
    if (!host || !m_pWnd || !m_pWnd->m_hWnd || painter())
        return QImage();
    CRect client;
    m_pWnd->GetClientRect(&client);
    // The grab works in screen coordinates.
    m_pWnd->ClientToScreen(&client);
    return host->grabScreen(client);
}

/*
 * Draws through the painter of a paint in progress or, with none attached, serves as a blit source
 * by grabbing the screen.
 */
#include "CWindowDC.h"

#include "CWnd.h"
#include "DesktopHost.h"

#include <QImage>

CWindowDC::CWindowDC(CWnd* pWnd) : m_pWnd(pWnd)
{
    if (pWnd && pWnd->m_pPaintPainter)
        attachPainter(pWnd->m_pPaintPainter);
}

CWindowDC::~CWindowDC()
{
    detachPainter();
}

QImage CWindowDC::sourceImage() const
{
    DesktopHost* host = DesktopHost::instance();
    if (!host || painter())
        return QImage();
    // Without a window the grab covers the full screen size.
    CRect rect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    if (m_pWnd && m_pWnd->m_hWnd)
        m_pWnd->GetWindowRect(&rect);
    return host->grabScreen(rect);
}

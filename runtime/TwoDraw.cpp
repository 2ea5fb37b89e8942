#include "TwoDraw.h"

#include "CClientDC.h"
#include "CPaintDC.h"
#include "CrossCursor.h"
#include "Globals.h"
#include "Input.h"

CSize CTwoDraw::StageSize()
{
    const bool wideStage = g_nModuleID >= 31 && g_nModuleID <= 33;
    return wideStage ? CSize(1024, 600) : CSize(800, 600);
}

BOOL CTwoDraw::Create(CWnd* pParent)
{
    if (!CWnd::Create(nullptr, "TwoDraw", WS_CHILD | WS_VISIBLE, CRect(CPoint(0, 0), StageSize()), pParent, 0))
        return FALSE;
    // The new window paints nothing yet, so its own DC still shows what lies under it.
    m_snapshot = CClientDC(this).sourceImage();
    m_band.holdIfPressed(*this);
    return TRUE;
}

void CTwoDraw::OnPaint()
{
    CPaintDC dc(this);
    if (m_snapshot.isNull())
        return;
    dc.DrawImage(0, 0, m_snapshot);
    if (m_bMoved && m_pfnOnDraw)
        m_pfnOnDraw(&dc);
}

void CTwoDraw::OnMouseMove(UINT nFlags, CPoint point)
{
    // Drawing happens in the paint that follows at once: the clean snapshot, then the question's rubber band.
    m_bMoved = true;
    Invalidate(FALSE);
    UpdateWindow();
    CPoint cursor;
    GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    m_bCross = CrossCursor::update(*this, m_bCross, cursor, m_ptTarget);
    CWnd::OnMouseMove(nFlags, point);
}

void CTwoDraw::OnLButtonUp(UINT, CPoint)
{
    m_band.release();
    finish();
}

void CTwoDraw::OnCaptureChanged(CWnd* pWnd)
{
    // Another window took the mouse in the middle of the drawing: it ends as a release there would.
    if (m_band.lost()) {
        finish();
        return;
    }
    CWnd::OnCaptureChanged(pWnd);
}

void CTwoDraw::finish()
{
    ShowWindow(SW_HIDE);
    m_snapshot = QImage();
    m_pfnOnDone(this);
    DestroyWindow();   // deletes the object: nothing may touch it after this
}

void CTwoDraw::PostNcDestroy()
{
    // The overlay is its own owner, also when the question's end destroys it in the middle of a gesture.
    delete this;
}

#include "TransCycleWnd.h"

#include "CBrush.h"
#include "CClientDC.h"
#include "CPaintDC.h"
#include "CPen.h"

namespace {

constexpr COLORREF kCircleColour = RGB(255, 0, 0);
constexpr int kCircleWidth = 2;

}  // namespace

BOOL CTransCycleWnd::Create(CWnd* pParent)
{
    const CRect square(m_ptCenter.x - m_nRadius, m_ptCenter.y - m_nRadius, m_ptCenter.x + m_nRadius,
                       m_ptCenter.y + m_nRadius);
    if (!CWnd::Create(nullptr, "TransCycleWnd", WS_CHILD | WS_VISIBLE, square, pParent, 0))
        return FALSE;
    // Not painted yet: the window's own DC still shows what lies under it.
    m_snapshot = CClientDC(this).sourceImage();
    return TRUE;
}

LRESULT CTransCycleWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SHOWCLICK:
        ShowCircle(int(wParam));
        return 0;
    case WM_HIDECLICK:
        Hide();
        return 0;
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}

void CTransCycleWnd::ShowCircle(int radius)
{
    // Every circle is drawn over the restored snapshot, so only the latest one shows.
    m_nCircle = radius;
    Invalidate(FALSE);
    UpdateWindow();
}

void CTransCycleWnd::Hide()
{
    ShowWindow(SW_HIDE);
    m_snapshot = QImage();
    DestroyWindow();   // deletes the object
}

void CTransCycleWnd::OnPaint()
{
    CPaintDC dc(this);
    if (m_snapshot.isNull())
        return;
    dc.DrawImage(0, 0, m_snapshot);
    if (m_nCircle <= 0)
        return;
    CPen pen(PS_SOLID, kCircleWidth, kCircleColour);
    CPen* oldPen = dc.SelectObject(&pen);
    CGdiObject* oldBrush = dc.SelectStockObject(HOLLOW_BRUSH);
    dc.Ellipse(m_nRadius - m_nCircle, m_nRadius - m_nCircle, m_nRadius + m_nCircle, m_nRadius + m_nCircle);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

void CTransCycleWnd::PostNcDestroy()
{
    // Also when the stage goes before the replay's WM_HIDECLICK arrives: the indicator never outlives its
    // window.
    delete this;
}

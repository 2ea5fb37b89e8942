/*
 * Keeps a text and a background colour for a static control and hands them over when the reflected
 * WM_CTLCOLORSTATIC asks for them. A setter stores its colour and marks the parent's area and the
 * control for repainting; the new colour shows with the next request.
 */
#include "StaticTrans.h"

#include "CDC.h"

namespace {

constexpr int kRepaintMargin = 2;

}  // namespace

CStaticTrans::~CStaticTrans()
{
    if (m_hWnd)
        DestroyWindow();
}

void CStaticTrans::SetTextColor(COLORREF crText)
{
    m_crText = crText;
    RepaintParentUnderControl();
}

void CStaticTrans::SetBkColor(COLORREF crBack)
{
    m_crBack = crBack;
    RepaintParentUnderControl();
}

void CStaticTrans::RepaintParentUnderControl()
{
    CWnd* parent = GetParent();
    if (!m_hWnd || !parent)
        return;
    // The window rectangle is in screen coordinates, while InvalidateRect expects the parent's
    // client coordinates.
    CRect area;
    GetWindowRect(&area);
    parent->ScreenToClient(&area);
    area.InflateRect(kRepaintMargin, kRepaintMargin);
    parent->InvalidateRect(&area, FALSE);
    // The control lies over that area and shows the new colours only when it repaints too.
    Invalidate(FALSE);
}

BOOL CStaticTrans::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_CTLCOLORSTATIC)
        return CStatic::OnChildNotify(message, wParam, lParam, pResult);
    auto* dc = reinterpret_cast<CDC*>(wParam);
    m_brush.DeleteObject();
    if (m_crBack == kTransparent) {
        if (dc)
            dc->SetBkMode(TRANSPARENT);
        m_brush.CreateStockObject(HOLLOW_BRUSH);
    } else {
        if (dc)
            dc->SetBkColor(m_crBack);
        m_brush.CreateSolidBrush(m_crBack);
    }
    if (dc)
        dc->SetTextColor(m_crText);
    // The brush is a member because the painting code uses it after this handler has returned.
    if (pResult)
        *pResult = LRESULT(static_cast<CBrush*>(&m_brush));
    return TRUE;
}

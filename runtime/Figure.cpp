/*
 * Ties a new figure to the current question, if there is one, and later paints its outline from
 * the stored shape.
 */
#include "Figure.h"

#include "CBrush.h"
#include "CDC.h"
#include "CPen.h"
#include "FrameMgr.h"
#include "Globals.h"

#include <algorithm>

CFigure::CFigure()
{
    if (g_pCurTM)
        g_pCurTM->RegisterOwned(this);
}

void CFigure::SetPoints(std::vector<CPoint> points)
{
    m_pPoints = std::move(points);
    // Counted from the member, because the move has already emptied the parameter.
    m_nPoints = int(m_pPoints.size());
}

void CFigure::Draw(CDC* pDC) const
{
    if (!pDC)
        return;
    CPen pen(PS_SOLID, 3, m_crColor);
    CPen* oldPen = pDC->SelectObject(&pen);
    CGdiObject* oldBrush = pDC->SelectStockObject(HOLLOW_BRUSH);
    if (m_nKind == kRectangle) {
        pDC->Rectangle(&m_rect);
    } else {
        // A count beyond the stored points can never read past them.
        const int count = std::clamp(m_nPoints, 0, int(m_pPoints.size()));
        if (count > 0)
            pDC->Polyline(m_pPoints.data(), count);
    }
    pDC->SelectObject(oldBrush);
    // The local pen must leave the DC before its destructor deletes it.
    pDC->SelectObject(oldPen);
}

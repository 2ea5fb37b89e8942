/*
 * Keeps a pen as style, width and colour, and builds the QPen afresh from them on each qpen()
 * call.
 */
#include "CPen.h"

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor)
{
    m_bValid = true;
    m_nStyle = nPenStyle;
    m_nWidth = nWidth;
    m_crColor = crColor;
    return TRUE;
}

bool CPen::makeStock(int nIndex)
{
    switch (nIndex) {
    case WHITE_PEN: return CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    case BLACK_PEN: return CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    case NULL_PEN: return CreatePen(PS_NULL, 1, 0);
    default: return false;
    }
}

QPen CPen::qpen() const
{
    // A stock NULL_PEN is a valid object, so isNull() is false for it, yet it draws nothing
    // either.
    if (!m_bValid || m_nStyle == PS_NULL)
        return QPen(Qt::NoPen);
    QPen pen(QColor(GetRValue(m_crColor), GetGValue(m_crColor), GetBValue(m_crColor)));
    // Styled pens are always one pixel wide: the screens were drawn with such pens.
    const bool styled = m_nStyle >= PS_DASH && m_nStyle <= PS_DASHDOTDOT;
    // Width 0 is Qt's cosmetic pen, one pixel wide whatever the painter's scaling; a PS_DASH pen
    // of width 3 gets it too.
    pen.setWidth(m_nWidth <= 1 || styled ? 0 : m_nWidth);
    switch (m_nStyle) {
    case PS_DASH: pen.setStyle(Qt::DashLine); break;
    case PS_DOT: pen.setStyle(Qt::DotLine); break;
    case PS_DASHDOT: pen.setStyle(Qt::DashDotLine); break;
    case PS_DASHDOTDOT: pen.setStyle(Qt::DashDotDotLine); break;
    default: pen.setStyle(Qt::SolidLine); break;
    }
    // Thin and styled pens have width 0 here and take flat ends.
    if (pen.width() > 1) {
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    } else {
        pen.setCapStyle(Qt::FlatCap);
    }
    return pen;
}

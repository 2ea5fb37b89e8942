/*
 * Sets a brush's colour and flags and turns them into a Qt brush; a hollow brush counts as valid
 * but paints nothing.
 */
#include "CBrush.h"

BOOL CBrush::CreateSolidBrush(COLORREF crColor)
{
    m_bValid = true;
    m_bHollow = false;
    m_crColor = crColor;
    return TRUE;
}

bool CBrush::makeStock(int nIndex)
{
    constexpr COLORREF kGreys[] = {RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128), RGB(64, 64, 64),
                                   RGB(0, 0, 0)};
    if (nIndex == NULL_BRUSH) {
        m_bValid = true;
        m_bHollow = true;
        return true;
    }
    if (nIndex < WHITE_BRUSH || nIndex > BLACK_BRUSH)
        return false;
    // The stock index is also the table index, so WHITE_BRUSH (0) gives 255 and BLACK_BRUSH (4)
    // gives 0.
    return CreateSolidBrush(kGreys[nIndex]) != FALSE;
}

QBrush CBrush::qbrush() const
{
    if (!m_bValid || m_bHollow)
        return QBrush(Qt::NoBrush);
    return QBrush(QColor(GetRValue(m_crColor), GetGValue(m_crColor), GetBValue(m_crColor)));
}

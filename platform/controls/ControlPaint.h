#pragma once
// Colours, outlines and the paint area shared by the controls and popups that paint themselves.
#include "CWnd.h"
#include "WinTypes.h"

#include <QColor>
#include <QPainter>
#include <QRect>

namespace platform {

inline QColor qColour(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// Fills `area` and outlines its edge pixels: the plain box a tip or a drop-down list starts from.
inline void fillFramed(QPainter& painter, const QRect& area, COLORREF fill, COLORREF frame)
{
    painter.fillRect(area, qColour(fill));
    painter.setPen(qColour(frame));
    painter.drawRect(area.adjusted(0, 0, -1, -1));
}

// The client area of `wnd` as the painter of its WM_PAINT sees it (origin at the top-left corner).
inline QRect paintArea(const CWnd& wnd)
{
    CRect client;
    wnd.GetClientRect(&client);
    return QRect(0, 0, client.Width(), client.Height());
}

}  // namespace platform

/*
 * Converts rectangles between exclusive right and bottom edges and QRect's inclusive ones,
 * reversibly.
 */
#include "DrawnThings.h"

namespace dialogs {

QRect qrectOf(const CRect& r)
{
    return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

CRect crectOf(const QRect& r)
{
    return CRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}

}  // namespace dialogs

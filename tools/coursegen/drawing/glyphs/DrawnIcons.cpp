/*
 * Paints small icons from plain shapes into a box the caller gives, with most measures taken as
 * fractions of that box. Both public functions save the painter first and restore it last, so
 * their pens, brushes and antialiasing don't reach the caller's later drawing. The program icon's
 * helper does not do so itself and relies on iconPicture for it.
 */
#include "DrawnIcons.h"

#include <QPen>
#include <QPolygonF>

#include <algorithm>

namespace coursegen {

// The outline is a sixteenth of the height, held between 1 and 2: a box 24 high gets 1.5, one 32
// or higher gets 2.
void drawSoundIcon(QPainter& painter, const QRect& r)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A small one (a band's) keeps its outline thin enough to read.
    painter.setPen(QPen(QColor(40, 60, 100), std::clamp(r.height() / 16.0, 1.0, 2.0)));
    painter.setBrush(QColor(90, 130, 200));
    const double w = r.width(), h = r.height();
    const QPointF o = r.topLeft();
    // In a 100 x 100 box the back is a block from x 5 to 30, and the cone widens from there to x
    // 55, where it spans y 10 to 90.
    painter.drawPolygon(QPolygonF({o + QPointF(0.05 * w, 0.35 * h), o + QPointF(0.3 * w, 0.35 * h), o + QPointF(0.55 * w, 0.1 * h),
                                   o + QPointF(0.55 * w, 0.9 * h), o + QPointF(0.3 * w, 0.65 * h), o + QPointF(0.05 * w, 0.65 * h)}));
    painter.setBrush(Qt::NoBrush);
    // Qt counts angles in sixteenths of a degree from three o'clock, so -60 and a sweep of 120
    // give an arc open to the left and even about the middle height.
    painter.drawArc(QRectF(o + QPointF(0.45 * w, 0.3 * h), QSizeF(0.25 * w, 0.4 * h)), -60 * 16, 120 * 16);
    painter.drawArc(QRectF(o + QPointF(0.45 * w, 0.15 * h), QSizeF(0.45 * w, 0.7 * h)), -60 * 16, 120 * 16);
    painter.restore();
}

namespace {

// The presentation program's own icon: a tile in the program's colour with a slide on it.
void programIcon(QPainter& painter, const QRect& r)
{
    painter.setPen(QColor(150, 60, 20));
    painter.setBrush(QColor(214, 92, 40));
    painter.drawRoundedRect(r.adjusted(1, 1, -1, -1), r.width() / 6.0, r.height() / 6.0);
    // Integer division: a 50 x 40 box loses 10 on each side and leaves a slide of 30 x 20.
    const QRect slide = r.adjusted(r.width() / 5, r.height() / 4, -r.width() / 5, -r.height() / 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(slide);
    painter.setBrush(QColor(214, 92, 40));
    painter.drawRect(QRect(slide.left() + slide.width() / 6, slide.top() + slide.height() / 5, slide.width() * 2 / 3,
                           slide.height() / 5));
    painter.drawRect(QRect(slide.left() + slide.width() / 6, slide.top() + slide.height() * 3 / 5, slide.width() / 3,
                           slide.height() / 6));
}

}  // namespace

void iconPicture(QPainter& painter, const QRect& r, const std::string& type)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (type == "folder") {
        painter.setPen(QColor(190, 150, 40));
        painter.setBrush(QColor(250, 214, 100));
        // The body starts a fifth down, and the tab drawn after it overlaps its top: at height 50
        // the body begins at 10 and the tab runs from 5 to 15.
        painter.drawRoundedRect(r.adjusted(0, r.height() / 5, 0, 0), 3, 3);
        painter.drawRect(QRect(r.left(), r.top() + r.height() / 10, r.width() / 2, r.height() / 5));
    } else if (type == "program") {
        programIcon(painter, r);
    } else if (type == "drive") {
        painter.setPen(QColor(90, 90, 90));
        painter.setBrush(QColor(200, 204, 210));
        painter.drawRoundedRect(r.adjusted(0, r.height() / 3, 0, -r.height() / 6), 3, 3);
        painter.setBrush(QColor(60, 200, 60));
        painter.drawEllipse(QRect(r.right() - r.width() / 4, r.bottom() - r.height() / 3, 4, 4));
    } else {
        // An unknown type also ends here and gets the plain file's band.
        const QColor band = type == "show" ? QColor(210, 80, 40) : type == "picture" ? QColor(60, 140, 200) : QColor(90, 120, 180);
        painter.setPen(QColor(120, 120, 120));
        painter.setBrush(Qt::white);
        const QRect page = r.adjusted(r.width() / 8, 0, -r.width() / 8, 0);
        painter.drawRect(page);
        painter.fillRect(QRect(page.left() + 1, page.bottom() - page.height() / 3, page.width() - 1, page.height() / 3), band);
    }
    painter.restore();
}

}  // namespace coursegen

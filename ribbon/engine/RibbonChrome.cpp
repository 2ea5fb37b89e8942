/*
 * Paints the ribbon's bar, tabs and buttons with a caller's QPainter, and turns the picture of a
 * lit button into a pressed one. The drawing functions keep no state between calls and share only
 * the colour and size constants, so a caller may paint the pieces separately, but a tab must come
 * after the bar surface because it covers part of the body's edge. pressedLook works on pixels
 * instead: it looks for the lit fill and frame colours that drawButtonFace lays down, so both must
 * go on using the same constants.
 */
#include "RibbonChrome.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cstdlib>

namespace ribbon {

namespace {

const QColor kBarTop(214, 228, 246);
const QColor kBarFoot(196, 214, 240);
const QColor kTitleBarFoot(176, 198, 228);
const QColor kLitTab(236, 243, 253);
const QColor kLitTabEdge(176, 198, 230);

// A stored picture is compressed: a fill comes back within this much of what was drawn, and a line one pixel
// wide, blurred with what lies beside it, within the wider wobble.
constexpr int kStoredWobble = 14;
constexpr int kLineWobble = 48;

// Compares channel by channel, limits included: with a wobble of 14, a red of 241 still matches
// the lit fill's 255 and 240 does not.
bool near(QRgb pixel, const QColor& colour, int wobble = kStoredWobble)
{
    return std::abs(qRed(pixel) - colour.red()) <= wobble && std::abs(qGreen(pixel) - colour.green()) <= wobble &&
           std::abs(qBlue(pixel) - colour.blue()) <= wobble;
}

}  // namespace

void drawButtonFace(QPainter& painter, const QRect& all, FaceState state)
{
    if (state == FaceState::Rest || all.isEmpty())
        return;
    const bool lit = state == FaceState::Lit;
    painter.fillRect(all, lit ? kLitFill : kPressedFill);
    painter.save();
    painter.setPen(lit ? kLitEdge : kPressedEdge);
    painter.setBrush(Qt::NoBrush);
    // QPainter draws a one-pixel outline one pixel beyond the rectangle's width and height, so the
    // rectangle is shrunk by one to keep the frame inside `all`.
    painter.drawRect(all.adjusted(0, 0, -1, -1));
    painter.restore();
}

void drawMainBarSurface(QPainter& painter, QSize size)
{
    // The gradient spans the rows down to kBodyEdgeRow (30 + 22 - 1 = 51) whatever the height
    // asked for, so a shorter surface shows the same colours cut off, not squeezed.
    QLinearGradient fill(0, 0, 0, kBodyEdgeRow);
    fill.setColorAt(0, kBarTop);
    fill.setColorAt(1, kBarFoot);
    painter.fillRect(QRect(0, 0, size.width(), std::min(size.height(), kBodyEdgeRow)), fill);
    painter.fillRect(QRect(0, kTitleBarHeight, size.width(), 1), kTitleBarFoot);
    if (size.height() <= kBodyEdgeRow)
        return;
    painter.fillRect(QRect(0, kBodyEdgeRow, size.width(), 1), kBodyEdge);
    painter.fillRect(QRect(0, kBodyEdgeRow + 1, size.width(), size.height() - kBodyEdgeRow - 1), kBandFace);
}

void drawTabShape(QPainter& painter, const QRect& tab, TabState state)
{
    if (state == TabState::Plain || tab.isEmpty())
        return;
    const bool selected = state == TabState::Selected;
    // The tab's outline: its sides and top with rounded corners; the selected one open at its foot, where its
    // face runs on into the body's.
    const QRectF shape = QRectF(tab).adjusted(0.5, 0.5, -0.5, selected ? 1.0 : -1.5);
    // The path is never closed: filling joins its ends, but the stroke leaves the foot without a
    // line.
    QPainterPath outline;
    outline.moveTo(shape.bottomLeft());
    outline.lineTo(shape.left(), shape.top() + 3);
    outline.quadTo(shape.topLeft(), QPointF(shape.left() + 3, shape.top()));
    outline.lineTo(shape.right() - 3, shape.top());
    outline.quadTo(shape.topRight(), QPointF(shape.right(), shape.top() + 3));
    outline.lineTo(shape.bottomRight());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(selected ? kBandFace : kLitTab);
    painter.drawPath(outline);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(selected ? kBodyEdge : kLitTabEdge, 1));
    painter.drawPath(outline);
    painter.restore();
    // Covers the body's edge between the tab's two sides. It meets that edge when the tab's last
    // row is kBodyEdgeRow, as for a tab at top 30 and 22 high: 30 + 22 - 1 = 51.
    if (selected)
        painter.fillRect(QRect(tab.left() + 1, tab.bottom(), tab.width() - 2, 1), kBandFace);
}

void drawProgramButton(QPainter& painter, const QRect& all, FaceState state)
{
    // For the 44 by 44 picture the circle is 38 across and starts at (3, 4), one pixel below the
    // middle, which leaves room for the rim.
    const int diameter = std::min(all.width(), all.height()) - 6;
    const QRectF round(all.left() + (all.width() - diameter) / 2.0, all.top() + (all.height() - diameter) / 2.0 + 1,
                       diameter, diameter);
    const QColor rim = state == FaceState::Rest ? QColor(92, 128, 186) : state == FaceState::Lit ? QColor(200, 140, 40)
                                                                                                  : QColor(160, 100, 20);
    // The glow's centre lies a quarter of the diameter above the button's, so the light seems to
    // fall from above.
    QRadialGradient glow(round.center() - QPointF(0, diameter / 4.0), diameter * 0.75);
    if (state == FaceState::Rest) {
        glow.setColorAt(0, QColor(238, 246, 255));
        glow.setColorAt(0.6, QColor(150, 186, 232));
        glow.setColorAt(1, QColor(96, 140, 206));
    } else {
        const QColor fill = state == FaceState::Lit ? kLitFill : kPressedFill;
        glow.setColorAt(0, fill.lighter(112));
        glow.setColorAt(0.6, fill);
        glow.setColorAt(1, fill.darker(125));
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(rim, 1.5));
    painter.setBrush(glow);
    painter.drawEllipse(round);
    // Three bars: the button opens the program's menu.
    painter.setPen(QPen(QColor(40, 70, 130), 2.5, Qt::SolidLine, Qt::RoundCap));
    const QPointF centre = round.center();
    const double half = diameter * 0.22;
    for (const int k : {-1, 0, 1}) {
        const double y = centre.y() + k * diameter * 0.16;
        painter.drawLine(QPointF(centre.x() - half, y), QPointF(centre.x() + half, y));
    }
    painter.restore();
}

void drawGalleryButton(QPainter& painter, const QRect& all, GalleryButton which, FaceState state)
{
    if (all.isEmpty())
        return;
    if (state == FaceState::Rest) {
        QLinearGradient face(all.topLeft(), all.bottomLeft());
        face.setColorAt(0, QColor(250, 252, 255));
        face.setColorAt(1, QColor(214, 228, 246));
        painter.fillRect(all, face);
        painter.save();
        painter.setPen(kBodyEdge);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(all.adjusted(0, 0, -1, -1));
        painter.restore();
    } else {
        drawButtonFace(painter, all, state);
    }
    // The glyph: a small solid triangle at the middle, the more-button's pointing down under a short bar.
    const int width = std::max(3, std::min(7, all.width() - 6)) | 1;
    // The width is forced odd so that the tip falls on a middle pixel: a button 10 wide gives 4 |
    // 1 = 5 and a height of 3, one 20 wide gives 7 and 4.
    const int height = (width + 1) / 2;
    const QPointF centre = QRectF(all).center();
    // The more-button's triangle moves down 1.5 to balance the bar drawn 3 above its top.
    const double top = centre.y() - height / 2.0 + (which == GalleryButton::More ? 1.5 : 0.0);
    const double left = centre.x() - width / 2.0;
    QPolygonF triangle;
    if (which == GalleryButton::Up)
        triangle << QPointF(left, top + height) << QPointF(left + width, top + height) << QPointF(centre.x(), top);
    else
        triangle << QPointF(left, top) << QPointF(left + width, top) << QPointF(centre.x(), top + height);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 60, 100));
    painter.drawPolygon(triangle);
    if (which == GalleryButton::More)
        painter.fillRect(QRectF(left, top - 3, width, 1.5), QColor(40, 60, 100));
    painter.restore();
}

QImage pressedLook(const QImage& lit)
{
    // ARGB32 makes each pixel one unpremultiplied QRgb, which the cast of the scan line and the
    // colour comparisons below depend on.
    QImage pressed = lit.convertToFormat(QImage::Format_ARGB32);
    // The lit frame runs round the picture's edge, a logical pixel wide.
    const int line = std::max(1, int(lit.devicePixelRatio()));
    for (int y = 0; y < pressed.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(pressed.scanLine(y));
        for (int x = 0; x < pressed.width(); ++x) {
            // A fully transparent pixel has no visible colour; recolouring it would make it
            // opaque.
            if (qAlpha(row[x]) == 0)
                continue;
            // The wide tolerance holds on the outermost line alone, so icon colours inside
            // survive. A pixel (230, 190, 100) differs from the lit edge by 12, 20 and 28: on the
            // border it becomes pressed edge, further in it stays as it is.
            const bool edge = x < line || y < line || x >= pressed.width() - line || y >= pressed.height() - line;
            if (near(row[x], kLitFill))
                row[x] = kPressedFill.rgb();
            else if (near(row[x], kLitEdge, edge ? kLineWobble : kStoredWobble))
                row[x] = kPressedEdge.rgb();
        }
    }
    return pressed.convertToFormat(lit.format());
}

}  // namespace ribbon

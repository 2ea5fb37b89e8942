/*
 * Decides which selection mark an object on the slide gets and paints it round the object's box.
 * selectionMarkOf turns a scene statement and the way it is selected into a SelectionMark;
 * drawSelectionMark takes that value, turns the painter with the object and hands the box to the
 * helpers. Those helpers change pen and brush freely, relying on drawSelectionMark to switch
 * antialiasing on before them and to restore the painter after them. Sizes are fixed in the
 * painter's units, so a handle does not grow or shrink with the box.
 */
#include "SelectionMarks.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace coursegen {

namespace {

const QColor kHandleEdge(84, 104, 134);
const QColor kHandleLight(250, 252, 255);
const QColor kHandleFace(196, 216, 242);
const QColor kFrameLine(110, 132, 166);
const QColor kRotationFace(112, 208, 84);
const QColor kRotationEdge(60, 130, 50);
const QColor kGraphicBand(214, 224, 240);
const QColor kGraphicEdge(146, 166, 196);
const QColor kGrip(84, 104, 134);
const QColor kAdjustFace(250, 220, 60);  // an adjust handle's yellow diamond
const QColor kAdjustEdge(150, 120, 20);

constexpr int kHandle = 7;          // a sizing handle's side
constexpr int kPartHandle = 5;      // a part's handle
constexpr int kRotationAbove = 18;  // from the top edge to the rotation handle's centre
constexpr int kBand = 5;            // a graphic's frame, outside its box

// The corners and the sides' middles of the box, the corners first.
std::array<QPoint, 8> handlePoints(const QRect& r)
{
    // QRect's right() and bottom() are the last pixels inside the box: one at x 100, 100 wide,
    // gives its points the x values 100, 149 and 199. sizingHandles counts on the four corners
    // coming first.
    const QPoint c = r.center();
    return {r.topLeft(), QPoint(r.right(), r.top()), r.bottomRight(), QPoint(r.left(), r.bottom()),
            QPoint(c.x(), r.top()), QPoint(r.right(), c.y()), QPoint(c.x(), r.bottom()), QPoint(r.left(), c.y())};
}

void sizingHandles(QPainter& painter, const QRect& r, int side)
{
    const std::array<QPoint, 8> points = handlePoints(r);
    painter.setPen(QPen(kHandleEdge, 1));
    for (std::size_t k = 0; k < points.size(); ++k) {
        const QRectF handle(points[k].x() - side / 2.0, points[k].y() - side / 2.0, side, side);
        // The gradient's ends are points in the painter's coordinates, so each handle needs a
        // gradient built from its own corners.
        QLinearGradient face(handle.topLeft(), handle.bottomRight());
        face.setColorAt(0, kHandleLight);
        face.setColorAt(1, kHandleFace);
        painter.setBrush(face);
        if (k < 4)
            painter.drawEllipse(handle);
        else
            painter.drawRect(handle);
    }
}

void rotationHandle(QPainter& painter, const QRect& r)
{
    painter.setPen(QPen(kRotationEdge, 1));
    painter.setBrush(kRotationFace);
    // With the box's top at 100 the circle spans y 78 to 86, outside the box, so a caller's clip
    // must leave room above it.
    painter.drawEllipse(QRectF(r.center().x() - 4.0, r.top() - kRotationAbove - 4.0, 8, 8));
}

void frameLine(QPainter& painter, const QRect& r, Qt::PenStyle style)
{
    QPen pen(kFrameLine, 1, style);
    // Dash lengths count in pen widths; at width 1 this is 4 px drawn and 3 px left open.
    if (style == Qt::CustomDashLine)
        pen.setDashPattern({4, 3});
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on the outline, so half a pixel inward keeps the whole stroke on the
    // box's own outermost pixels.
    painter.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
}

// A table's, chart's or SmartArt graphic's frame: a light band round its box, three dots of grip at each
// corner and side's middle.
void graphicFrame(QPainter& painter, const QRect& r)
{
    const QRectF inner = QRectF(r).adjusted(-0.5, -0.5, 0.5, 0.5);
    const QRectF outer = inner.adjusted(-kBand, -kBand, kBand, kBand);
    QPainterPath band;
    band.setFillRule(Qt::OddEvenFill);
    band.addRect(outer);
    // Under the odd-even rule the area inside both rectangles stays unpainted, so the band does
    // not cover the object.
    band.addRect(inner);
    painter.setPen(QPen(kGraphicEdge, 1));
    painter.setBrush(kGraphicBand);
    painter.drawPath(band);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kGrip);
    const QPointF middle = outer.center();
    const double left = outer.left() + kBand / 2.0, right = outer.right() - kBand / 2.0;
    const double top = outer.top() + kBand / 2.0, bottom = outer.bottom() - kBand / 2.0;
    const auto dot = [&](double x, double y) { painter.drawEllipse(QPointF(x, y), 1.5, 1.5); };
    for (const double x : {left, right})
        for (const double y : {top, bottom}) {
            // The exact comparison of doubles holds because x and y are copies of left and top.
            // The offsets point towards the frame's middle, so each corner's three dots form an
            // angle.
            const double inwardX = x == left ? 4 : -4, inwardY = y == top ? 4 : -4;
            dot(x, y);
            dot(x + inwardX, y);
            dot(x, y + inwardY);
        }
    for (const double y : {top, bottom})
        for (const double dx : {-4.0, 0.0, 4.0})
            dot(middle.x() + dx, y);
    for (const double x : {left, right})
        for (const double dy : {-4.0, 0.0, 4.0})
            dot(x, middle.y() + dy);
}

// Crop mode's marks: a black angle on each corner and a black bar on each side's middle, where sizing
// handles stand otherwise.
void cropMarks(QPainter& painter, const QRect& r)
{
    constexpr int kLength = 14, kThick = 4;
    painter.setPen(QPen(kFrameLine, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const QPoint& corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
        // The angles stand outside the box with 10 of their 14 px running along its sides. For a
        // box from x 100 to 199 the left arm covers 96 to 109 and the right one 190 to 203, while
        // the upright bars cover 96 to 99 and 200 to 203.
        const int x = corner.x() == r.left() ? corner.x() - kThick : corner.x() - kLength + kThick + 1;
        const int y = corner.y() == r.top() ? corner.y() - kThick : corner.y() - kLength + kThick + 1;
        const int ax = corner.x() == r.left() ? x : corner.x() + 1;
        const int ay = corner.y() == r.top() ? y : corner.y() + 1;
        painter.drawRect(QRect(x, ay, kLength, kThick));
        painter.drawRect(QRect(ax, y, kThick, kLength));
    }
    const QPoint c = r.center();
    painter.drawRect(QRect(c.x() - kLength / 2, r.top() - kThick, kLength, kThick));
    painter.drawRect(QRect(c.x() - kLength / 2, r.bottom() + 1, kLength, kThick));
    painter.drawRect(QRect(r.left() - kThick, c.y() - kLength / 2, kThick, kLength));
    painter.drawRect(QRect(r.right() + 1, c.y() - kLength / 2, kThick, kLength));
}

// A line's or connector's ends, each a round handle; a box wider and taller than a line (a connector's) bends
// at its middle, where its yellow diamond adjusts the bend.
void lineEnds(QPainter& painter, const QRect& r)
{
    painter.setPen(QPen(kHandleEdge, 1));
    for (const QPoint& end : {r.topLeft(), r.bottomRight()}) {
        const QRectF handle(end.x() - kHandle / 2.0, end.y() - kHandle / 2.0, kHandle, kHandle);
        QLinearGradient face(handle.topLeft(), handle.bottomRight());
        face.setColorAt(0, kHandleLight);
        face.setColorAt(1, kHandleFace);
        painter.setBrush(face);
        painter.drawEllipse(handle);
    }
    // A straight level or upright line has a box at most 2 px thick, so a 200 x 2 box gets its two
    // ends and no diamond.
    if (r.width() > 2 && r.height() > 2) {
        const QPointF c = QRectF(r).center();
        painter.setPen(QPen(kAdjustEdge, 1));
        painter.setBrush(kAdjustFace);
        painter.drawPolygon(QPolygonF({c + QPointF(0, -4), c + QPointF(4, 0), c + QPointF(0, 4), c + QPointF(-4, 0)}));
    }
}

bool holdsText(const SceneStatement& s)
{
    return s.kind == "title" || s.kind == "body" || s.kind == "textbox" || s.kind == "box" || s.kind == "wordart";
}

}  // namespace

// The first test that matches wins, so the order is part of the result. SelectionMark::Part is not
// given here; drawSelection gets it from partMarkOf for "handles" statements.
SelectionMark selectionMarkOf(const SceneStatement& s, Selecting how)
{
    // Tested before `how`, so a table keeps this frame while its text is edited.
    if (s.kind == "table" || s.kind == "chart" || s.kind == "smartart")
        return SelectionMark::GraphicFrame;
    if (s.kind == "shape" && s.option("type") == "comment")
        return SelectionMark::Marker;
    if (s.kind == "shape" && (s.option("type") == "line" || s.option("type") == "elbowconnector"))
        return SelectionMark::LineEnds;
    // Crop mode outranks text editing, but not the graphics, comments and lines above.
    if (s.flag("crop"))
        return SelectionMark::Crop;
    if (how == Selecting::Text)
        return SelectionMark::EditedText;
    return holdsText(s) ? SelectionMark::FramedHandles : SelectionMark::Handles;
}

void drawSelectionMark(QPainter& painter, const QRect& r, SelectionMark mark, int degrees)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (degrees != 0) {
        const QPointF c = QRectF(r).center();
        painter.translate(c);
        painter.rotate(degrees);
        // The last transform applies to the points first: the centre moves to the origin, the box
        // turns there, then moves back. QRectF's centre is the exact one (150 for x 100, width
        // 100, where QRect gives 149), so a half turn lands the box on itself.
        painter.translate(-c);
    }
    switch (mark) {
    case SelectionMark::Handles:
        sizingHandles(painter, r, kHandle);
        rotationHandle(painter, r);
        break;
    case SelectionMark::FramedHandles:
    case SelectionMark::EditedText:
        frameLine(painter, r, mark == SelectionMark::EditedText ? Qt::CustomDashLine : Qt::SolidLine);
        sizingHandles(painter, r, kHandle);
        rotationHandle(painter, r);
        break;
    case SelectionMark::GraphicFrame:
        graphicFrame(painter, r);
        break;
    case SelectionMark::Part:
        frameLine(painter, r, Qt::SolidLine);
        sizingHandles(painter, r, kPartHandle);
        break;
    case SelectionMark::Crop:
        cropMarks(painter, r);
        break;
    case SelectionMark::Marker:
        frameLine(painter, r.adjusted(-3, -3, 3, 3), Qt::SolidLine);
        break;
    case SelectionMark::LineEnds:
        lineEnds(painter, r);
        break;
    }
    painter.restore();
}

}  // namespace coursegen

/*
 * Finds a shape by its Chinese gallery name and draws it into a box, or hands out its mapped
 * paths. shapeOutlineOf gives a name's index in kOutlines, and the other public functions take
 * that index and treat one out of range, -1 included, as nothing to draw. An entry with a build
 * function fills a Paths in the unit square, which is then stretched onto the box. An entry
 * without one is an action button: a bevelled body painted directly, with a sign from signPath on
 * top. The table is constant and the painter's state is saved and restored, so calls leave nothing
 * behind.
 */
#include "ShapeOutlines.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>

namespace coursegen {

namespace {

// Every shape is built in the unit square, x to the right and y down, and then mapped onto its box: its
// face, filled and outlined, and lines drawn alone (a callout's leader).
struct Paths {
    // Filled by the odd-even rule, so a part covered twice comes out empty. The frame shape uses
    // this for its hole; builders whose pieces overlap must unite or subtract them first.
    QPainterPath face;
    // Stroked without a brush after the face, so open strokes stay open and do not close into
    // filled areas.
    QPainterPath lines;
};
using Build = void (*)(Paths&);

// Appends one closed subpath and leaves what the path already holds, so repeated calls collect
// separate pieces. The first point need not be repeated at the end, because closeSubpath draws the
// last edge.
QPainterPath& polygon(QPainterPath& path, std::initializer_list<QPointF> points)
{
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

// A regular polygon or a star of `points` tips, the inner corners at `inner` of the radius (1: none).
void regular(QPainterPath& path, int points, double inner)
{
    // Corners start at the top (-90 degrees) and run clockwise, since y points down. A star
    // doubles the steps and puts the odd ones on the inner radius: 5 tips with inner 0.42 give 10
    // corners 36 degrees apart, alternately at radius 0.5 and 0.21.
    QPolygonF corners;
    const int steps = inner < 1 ? 2 * points : points;
    for (int k = 0; k < steps; ++k) {
        const double angle = -M_PI / 2 + k * 2 * M_PI / steps;
        const double radius = (inner < 1 && k % 2) ? 0.5 * inner : 0.5;
        corners << QPointF(0.5 + radius * std::cos(angle), 0.5 + radius * std::sin(angle));
    }
    path.addPolygon(corners);
    path.closeSubpath();
}

// A rectangle whose corners (top-left, top-right, bottom-right, bottom-left) are kept, cut or rounded.
enum Corner { Square, Cut, Round };
// Traces the outline clockwise from the top edge, treating each corner on its own. Each arcTo
// begins where the lineTo before it ended; Qt counts angles counter-clockwise from three o'clock,
// so the -90 sweeps follow the clockwise path.
void cornered(QPainterPath& path, Corner tl, Corner tr, Corner br, Corner bl)
{
    // The size of a cut or rounded corner as a share of the side. It must stay at or below 0.5, or
    // two treated corners on one side would cross; at 0.4 a flat piece from 0.4 to 0.6 remains
    // between them.
    constexpr double c = 0.4;
    // The start must agree with the last branch below: a treated top-left corner ends at (c, 0), a
    // square one at (0, 0).
    path.moveTo(tl == Square ? 0 : c, 0);
    if (tr == Square)
        path.lineTo(1, 0);
    else if (tr == Cut)
        path.lineTo(1 - c, 0), path.lineTo(1, c);
    else
        path.lineTo(1 - c, 0), path.arcTo(QRectF(1 - 2 * c, 0, 2 * c, 2 * c), 90, -90);
    if (br == Square)
        path.lineTo(1, 1);
    else if (br == Cut)
        path.lineTo(1, 1 - c), path.lineTo(1 - c, 1);
    else
        path.lineTo(1, 1 - c), path.arcTo(QRectF(1 - 2 * c, 1 - 2 * c, 2 * c, 2 * c), 0, -90);
    if (bl == Square)
        path.lineTo(0, 1);
    else if (bl == Cut)
        path.lineTo(c, 1), path.lineTo(0, 1 - c);
    else
        path.lineTo(c, 1), path.arcTo(QRectF(0, 1 - 2 * c, 2 * c, 2 * c), 270, -90);
    if (tl == Square)
        path.lineTo(0, 0);
    else if (tl == Cut)
        path.lineTo(0, c), path.lineTo(c, 0);
    else
        path.lineTo(0, c), path.arcTo(QRectF(0, 0, 2 * c, 2 * c), 180, -90);
    path.closeSubpath();
}

// An arch-shaped band over the square whose right end bears a head pointing down: the curved down arrow,
// which turned and mirrored gives the other three.
void curvedArrow(QPainterPath& path)
{
    // Both arcs share the centre (0.45, 0.75). The outer one runs over the top from x 0 to 0.9,
    // the head goes out to 1.0, down to its tip at (0.8, 1.0) and back in to 0.6, and the inner
    // arc returns from 0.7 to 0.2. The band is thus 0.2 wide at both feet.
    path.moveTo(0, 0.75);
    path.arcTo(QRectF(0, 0.15, 0.9, 1.2), 180, -180);
    path.lineTo(1.0, 0.75);
    path.lineTo(0.8, 1.0);
    path.lineTo(0.6, 0.75);
    path.lineTo(0.7, 0.75);
    path.arcTo(QRectF(0.2, 0.45, 0.5, 0.6), 0, 180);
    path.closeSubpath();
}

// Turns a path about the middle of the unit square, clockwise on screen for positive degrees.
// QTransform applies the last call first, so the path is centred on the origin, mirrored left to
// right, rotated and moved back; mirroring after the rotation would give another result for the
// quarter turns.
QPainterPath turned(const QPainterPath& path, double degrees, bool mirrored)
{
    QTransform t;
    t.translate(0.5, 0.5);
    t.rotate(degrees);
    t.scale(mirrored ? -1 : 1, 1);
    t.translate(-0.5, -0.5);
    return t.map(path);
}

// A jagged burst of irregular points, as the explosion shapes are.
void burst(QPainterPath& path, std::initializer_list<double> radii)
{
    // The radii are shares of 0.5, so values up to 1 stay within the square. They are spread
    // evenly from the top, and long and short must alternate for the burst to have points: 16
    // values lie 22.5 degrees apart, 20 values 18 degrees.
    QPolygonF corners;
    int k = 0;
    for (const double radius : radii) {
        const double angle = -M_PI / 2 + k++ * 2 * M_PI / double(radii.size());
        corners << QPointF(0.5 + 0.5 * radius * std::cos(angle), 0.5 + 0.5 * radius * std::sin(angle));
    }
    path.addPolygon(corners);
    path.closeSubpath();
}

// A band whose top and bottom edges wave once (twice for the double wave).
void wave(QPainterPath& path, int waves)
{
    // Sets how far the control points lie from the edge's middle line, 2 * a = 0.24. The curve
    // itself swings much less, about 0.07 to either side, so the top edge rises from 0.25 to about
    // 0.18.
    const double a = 0.12;
    path.moveTo(0, 0.25);
    for (int k = 0; k < waves; ++k) {
        const double x0 = double(k) / waves, x1 = double(k + 1) / waves;
        path.cubicTo(QPointF(x0 + (x1 - x0) / 3, 0.25 - 2 * a), QPointF(x0 + 2 * (x1 - x0) / 3, 0.25 + 2 * a), QPointF(x1, 0.25));
    }
    path.lineTo(1, 0.75);
    // The bottom edge is traced back from right to left, with its control points in swapped order.
    // At each x it therefore bends the same way as the top edge, and the band keeps its height of
    // 0.5 throughout.
    for (int k = waves; k > 0; --k) {
        const double x1 = double(k) / waves, x0 = double(k - 1) / waves;
        path.cubicTo(QPointF(x0 + 2 * (x1 - x0) / 3, 0.75 + 2 * a), QPointF(x0 + (x1 - x0) / 3, 0.75 - 2 * a), QPointF(x0, 0.75));
    }
    path.closeSubpath();
}

// A ribbon: a middle band standing up (or down) from two tails that fold behind it.
void ribbonBand(QPainterPath& path, bool up, bool curved)
{
    // The band and the tails are both 0.5 high and stand 0.2 apart: for `up` the band covers 0.15
    // to 0.65 and the tails 0.35 to 0.85, otherwise the two are exchanged.
    const double top = up ? 0.15 : 0.35, middle = up ? 0.35 : 0.15;
    QPainterPath tails, band;
    polygon(tails, {{0, middle}, {0.25, middle}, {0.25, middle + 0.5}, {0, middle + 0.5}, {0.1, middle + 0.25}});
    polygon(tails, {{1, middle}, {0.75, middle}, {0.75, middle + 0.5}, {1, middle + 0.5}, {0.9, middle + 0.25}});
    if (curved) {
        band.moveTo(0.18, top);
        // Both long edges move their control point by the same 0.12, so the band stays equally
        // thick. A quadratic curve reaches half of that, so the middle shifts by 0.06.
        band.quadTo(0.5, top + (up ? -0.12 : 0.12), 0.82, top);
        band.lineTo(0.82, top + 0.5);
        band.quadTo(0.5, top + 0.5 + (up ? -0.12 : 0.12), 0.18, top + 0.5);
        band.closeSubpath();
    } else {
        polygon(band, {{0.18, top}, {0.82, top}, {0.82, top + 0.5}, {0.18, top + 0.5}});
    }
    // The tails reach 0.07 under the band on each side. Without the subtraction the odd-even fill
    // would leave these overlaps empty and the tails' edges would show across the band.
    path.addPath(tails.subtracted(band));
    path.addPath(band);
}

// A box with arrows standing out of it to the left and right, up and down, or all four ways.
void arrowCallout(QPainterPath& path, bool across, bool upDown)
{
    QPainterPath shape;
    // The box ends at 0.72, exactly where the foot of the arrow below begins, so the union can
    // join them into one outline.
    shape.addRect(QRectF(0.28, 0.28, 0.44, 0.44));
    for (int turn = 0; turn < 4; ++turn) {
        // Turns 0 and 2 are the right and left arrows, 1 and 3 the lower and upper ones, as each
        // turn is 90 degrees clockwise.
        if ((turn % 2 == 0 && !across) || (turn % 2 == 1 && !upDown))
            continue;
        QPainterPath arrow;
        polygon(arrow, {{0.72, 0.43}, {0.84, 0.43}, {0.84, 0.32}, {1, 0.5}, {0.84, 0.68}, {0.84, 0.57}, {0.72, 0.57}});
        shape = shape.united(turned(arrow, 90.0 * turn, false));
    }
    path.addPath(shape.simplified());
}

// A line callout: its box at the top right, the leader running down to the bottom left in 1 to 3 pieces,
// with an accent bar beside the box or the box without its border.
void lineCallout(Paths& paths, int pieces, bool accent)
{
    polygon(paths.face, {{0.38, 0.08}, {1, 0.08}, {1, 0.55}, {0.38, 0.55}});
    QPainterPath& leader = paths.lines;
    if (accent) {
        leader.moveTo(0.3, 0.08);
        leader.lineTo(0.3, 0.55);
    }
    // The leader starts at the accent bar when there is one, otherwise at the box's left edge.
    // Each further piece adds a bend before the common end at (0.02, 0.95): two pieces bend at
    // (0.2, 0.4), three also at (0.2, 0.75).
    leader.moveTo(accent ? 0.3 : 0.38, 0.4);
    if (pieces >= 2)
        leader.lineTo(0.2, 0.4);
    if (pieces >= 3)
        leader.lineTo(0.2, 0.75);
    leader.lineTo(0.02, 0.95);
}

// The signs on the action buttons, drawn into the button's square.
enum class Sign { None, Back, Forward, Beginning, End, Home, Information, Return, Movie, Document, Sound, Help };

// Adds the sign in unit coordinates, mostly between 0.2 and 0.8 so that it stays clear of the
// button's edge. Sign::None adds nothing and leaves a blank button.
void signPath(QPainterPath& path, Sign sign)
{
    switch (sign) {
    case Sign::None: break;
    case Sign::Back: polygon(path, {{0.3, 0.5}, {0.7, 0.28}, {0.7, 0.72}}); break;
    case Sign::Forward: polygon(path, {{0.7, 0.5}, {0.3, 0.28}, {0.3, 0.72}}); break;
    case Sign::Beginning:
        polygon(path, {{0.26, 0.28}, {0.34, 0.28}, {0.34, 0.72}, {0.26, 0.72}});
        polygon(path, {{0.36, 0.5}, {0.74, 0.28}, {0.74, 0.72}});
        break;
    case Sign::End:
        polygon(path, {{0.66, 0.28}, {0.74, 0.28}, {0.74, 0.72}, {0.66, 0.72}});
        polygon(path, {{0.64, 0.5}, {0.26, 0.28}, {0.26, 0.72}});
        break;
    case Sign::Home:
        polygon(path, {{0.5, 0.24}, {0.76, 0.5}, {0.68, 0.5}, {0.68, 0.76}, {0.32, 0.76}, {0.32, 0.5}, {0.24, 0.5}});
        break;
    case Sign::Information:
        path.addEllipse(QPointF(0.5, 0.3), 0.07, 0.07);
        polygon(path, {{0.43, 0.42}, {0.57, 0.42}, {0.57, 0.76}, {0.43, 0.76}});
        break;
    case Sign::Return:
        // A bent arrow in one outline: up the outer side, round the bend to the left, round the
        // head with its tip at (0.24, 0.37), and back along the inner side.
        path.moveTo(0.72, 0.7);
        path.lineTo(0.72, 0.45);
        path.arcTo(QRectF(0.42, 0.3, 0.3, 0.3), 0, 90);
        path.lineTo(0.42, 0.3);
        path.lineTo(0.42, 0.2);
        path.lineTo(0.24, 0.37);
        path.lineTo(0.42, 0.54);
        path.lineTo(0.42, 0.42);
        path.lineTo(0.57, 0.42);
        path.arcTo(QRectF(0.5, 0.42, 0.12, 0.12), 90, -90);
        path.lineTo(0.62, 0.7);
        path.closeSubpath();
        break;
    case Sign::Movie:
        polygon(path, {{0.22, 0.38}, {0.6, 0.38}, {0.6, 0.7}, {0.22, 0.7}});
        polygon(path, {{0.62, 0.5}, {0.8, 0.38}, {0.8, 0.7}, {0.62, 0.58}});
        // The two reels end at y 0.38, the top of the camera's body. Were they to reach into it,
        // the overlap would be left unfilled.
        path.addEllipse(QPointF(0.32, 0.3), 0.08, 0.08);
        path.addEllipse(QPointF(0.5, 0.3), 0.08, 0.08);
        break;
    case Sign::Document:
        polygon(path, {{0.3, 0.22}, {0.58, 0.22}, {0.72, 0.36}, {0.72, 0.8}, {0.3, 0.8}});
        break;
    case Sign::Sound:
        polygon(path, {{0.22, 0.42}, {0.36, 0.42}, {0.54, 0.26}, {0.54, 0.74}, {0.36, 0.58}, {0.22, 0.58}});
        break;
    case Sign::Help: {
        QFont font(QStringLiteral("DejaVu Sans"));
        // The mark is taken as an outline at a large size and scaled down afterwards, so its size
        // here does not affect the result.
        font.setPixelSize(100);
        font.setBold(true);
        QPainterPath mark;
        mark.addText(0, 0, font, QStringLiteral("?"));
        // Placing goes by the outline's own bounds, not the font's metrics. Whatever font Qt
        // substitutes, the mark comes out 0.46 high, in its own proportions and centred in the
        // square.
        const QRectF ink = mark.boundingRect();
        QTransform t;
        t.translate(0.5, 0.5);
        t.scale(0.46 / ink.height(), 0.46 / ink.height());
        t.translate(-ink.center().x(), -ink.center().y());
        path.addPath(t.map(mark));
        break;
    }
    }
}

// Two outlines as one. A path's curves are flattened for the union at a fixed tolerance in its own units,
// so outlines drawn in a unit square are joined a hundred times larger: curves stay round when drawn big.
QPainterPath unitedSmoothly(const QPainterPath& a, const QPainterPath& b)
{
    const QTransform up = QTransform::fromScale(100, 100);
    // The result is scaled back, so callers go on working in unit coordinates.
    return up.inverted().map(up.map(a).united(up.map(b)));
}

// One row of the table. A null `build` is what marks an action button, and only then does `sign`
// count; a new shape with a face of its own must therefore have a build function.
struct Outline {
    std::string_view name;
    Build build;
    double aspect { 1.0 };  // width over height
    Sign sign { Sign::None };  // an action button: its square and this sign
};

constexpr double kWide = 1.3;

// The index of a row is the shape number given out by shapeOutlineOf, so inserting or moving rows
// renumbers the shapes after them. Names are compared whole, full-width brackets and colons
// included, and the first match wins, so a repeated name would hide the later row.
constexpr Outline kOutlines[] {
    {"剪去单角的矩形", [](Paths& s) { cornered(s.face, Square, Cut, Square, Square); }, kWide},
    {"剪去同侧角的矩形", [](Paths& s) { cornered(s.face, Cut, Cut, Square, Square); }, kWide},
    {"剪去对角的矩形", [](Paths& s) { cornered(s.face, Square, Cut, Square, Cut); }, kWide},
    {"剪去单角的圆顶角矩形", [](Paths& s) { cornered(s.face, Round, Cut, Square, Square); }, kWide},
    {"单圆角矩形", [](Paths& s) { cornered(s.face, Square, Round, Square, Square); }, kWide},
    {"同侧圆角矩形", [](Paths& s) { cornered(s.face, Round, Round, Square, Square); }, kWide},
    {"对角圆角矩形", [](Paths& s) { cornered(s.face, Round, Square, Round, Square); }, kWide},
    {"七边形", [](Paths& s) { regular(s.face, 7, 1); }},
    {"十边形", [](Paths& s) { regular(s.face, 10, 1); }},
    {"十二边形", [](Paths& s) { regular(s.face, 12, 1); }},
    {"泪滴形", [](Paths& s) {
         // Three quarters of a circle, clockwise from the right by way of the bottom and left to
         // the top at (0.5, 0). The line to the corner (1, 0) and the closing edge form the point.
         s.face.moveTo(1, 0.5);
         s.face.arcTo(QRectF(0, 0, 1, 1), 0, -270);
         s.face.lineTo(1, 0);
         s.face.closeSubpath();
     }},
    {"图文框", [](Paths& s) {
         s.face.addRect(QRectF(0, 0, 1, 1));
         // The inner rectangle becomes a hole through the odd-even fill, leaving a border 0.14
         // wide on every side.
         s.face.addRect(QRectF(0.14, 0.14, 0.72, 0.72));
     }},
    {"半闭框", [](Paths& s) { polygon(s.face, {{0, 0}, {1, 0}, {0.78, 0.22}, {0.22, 0.22}, {0.22, 0.78}, {0, 1}}); }},
    {"L 形", [](Paths& s) { polygon(s.face, {{0, 0}, {0.4, 0}, {0.4, 0.6}, {1, 0.6}, {1, 1}, {0, 1}}); }},
    {"斜纹", [](Paths& s) { polygon(s.face, {{0, 0.5}, {0.5, 0}, {1, 0}, {0, 1}}); }},
    {"缺角矩形", [](Paths& s) {
         s.face.moveTo(0.2, 0);
         s.face.lineTo(0.8, 0);
         // The corner arcs belong to circles of radius 0.2 centred on the square's corners. Their
         // positive sweep runs against the outline's clockwise direction, which is what makes the
         // corners bend inwards.
         s.face.arcTo(QRectF(0.8, -0.2, 0.4, 0.4), 180, 90);
         s.face.lineTo(1, 0.8);
         s.face.arcTo(QRectF(0.8, 0.8, 0.4, 0.4), 90, 90);
         s.face.lineTo(0.2, 1);
         s.face.arcTo(QRectF(-0.2, 0.8, 0.4, 0.4), 0, 90);
         s.face.lineTo(0, 0.2);
         s.face.arcTo(QRectF(-0.2, -0.2, 0.4, 0.4), 270, 90);
         s.face.closeSubpath();
     }, kWide},
    {"手杖形箭头", [](Paths& s) {
         s.face.moveTo(0, 1);
         s.face.lineTo(0, 0.4);
         // The outer and inner arcs share the centre (0.35, 0.4) with radii 0.35 and 0.15, so the
         // cane keeps a thickness of 0.2 round the bend and down both legs.
         s.face.arcTo(QRectF(0, 0.05, 0.7, 0.7), 180, -180);
         s.face.lineTo(0.7, 0.55);
         s.face.lineTo(0.85, 0.55);
         s.face.lineTo(0.6, 0.85);
         s.face.lineTo(0.35, 0.55);
         s.face.lineTo(0.5, 0.55);
         s.face.lineTo(0.5, 0.4);
         s.face.arcTo(QRectF(0.2, 0.25, 0.3, 0.3), 0, 180);
         s.face.lineTo(0.2, 1);
         s.face.closeSubpath();
     }},
    {"直角上箭头", [](Paths& s) {
         polygon(s.face, {{0, 0.7}, {0.65, 0.7}, {0.65, 0.35}, {0.5, 0.35}, {0.75, 0}, {1, 0.35}, {0.85, 0.35}, {0.85, 0.9}, {0, 0.9}});
     }},
    // A right arrow whose tail is two thin bars apart from its shaft.
    {"虚尾箭头", [](Paths& s) {
         polygon(s.face, {{0, 0.25}, {0.04, 0.25}, {0.04, 0.75}, {0, 0.75}});
         polygon(s.face, {{0.08, 0.25}, {0.16, 0.25}, {0.16, 0.75}, {0.08, 0.75}});
         polygon(s.face, {{0.2, 0.25}, {0.62, 0.25}, {0.62, 0}, {1, 0.5}, {0.62, 1}, {0.62, 0.75}, {0.2, 0.75}});
     }, kWide},
    // A right arrow with a notch cut into its tail.
    {"燕尾形箭头", [](Paths& s) {
         polygon(s.face, {{0, 0.25}, {0.62, 0.25}, {0.62, 0}, {1, 0.5}, {0.62, 1}, {0.62, 0.75}, {0, 0.75}, {0.16, 0.5}});
     }, kWide},
    {"下弧形箭头", [](Paths& s) { curvedArrow(s.face); }},
    {"上弧形箭头", [](Paths& s) {
         QPainterPath arrow;
         curvedArrow(arrow);
         // Mirroring plus a half turn amounts to flipping top and bottom: the tip moves from (0.8,
         // 1) to (0.8, 0), so the head stays at the right end and points up.
         s.face.addPath(turned(arrow, 180, true));
     }},
    {"左弧形箭头", [](Paths& s) {
         QPainterPath arrow;
         curvedArrow(arrow);
         // A quarter turn clockwise takes the tip to (0, 0.8): the head points left, at the lower
         // end.
         s.face.addPath(turned(arrow, 90, false));
     }},
    {"右弧形箭头", [](Paths& s) {
         QPainterPath arrow;
         curvedArrow(arrow);
         // Mirrored first and then turned the other way, this is the reflection of the left arrow,
         // with the tip at (1, 0.8).
         s.face.addPath(turned(arrow, -90, true));
     }},
    {"左右箭头标注", [](Paths& s) { arrowCallout(s.face, true, false); }},
    {"上下箭头标注", [](Paths& s) { arrowCallout(s.face, false, true); }},
    {"十字箭头标注", [](Paths& s) { arrowCallout(s.face, true, true); }},
    {"加号", [](Paths& s) {
         polygon(s.face, {{0.38, 0.1}, {0.62, 0.1}, {0.62, 0.38}, {0.9, 0.38}, {0.9, 0.62}, {0.62, 0.62}, {0.62, 0.9}, {0.38, 0.9},
                     {0.38, 0.62}, {0.1, 0.62}, {0.1, 0.38}, {0.38, 0.38}});
     }},
    {"减号", [](Paths& s) { polygon(s.face, {{0.1, 0.38}, {0.9, 0.38}, {0.9, 0.62}, {0.1, 0.62}}); }},
    {"乘号", [](Paths& s) {
         QPainterPath plus;
         polygon(plus, {{0.4, 0.08}, {0.6, 0.08}, {0.6, 0.4}, {0.92, 0.4}, {0.92, 0.6}, {0.6, 0.6}, {0.6, 0.92}, {0.4, 0.92},
                        {0.4, 0.6}, {0.08, 0.6}, {0.08, 0.4}, {0.4, 0.4}});
         // The cross is a plus sign turned by an eighth of a circle; its arms, 0.42 long from the
         // middle, stay inside the square after the turn.
         s.face.addPath(turned(plus, 45, false));
     }},
    {"除号", [](Paths& s) {
         polygon(s.face, {{0.1, 0.41}, {0.9, 0.41}, {0.9, 0.59}, {0.1, 0.59}});
         s.face.addEllipse(QPointF(0.5, 0.2), 0.1, 0.1);
         s.face.addEllipse(QPointF(0.5, 0.8), 0.1, 0.1);
     }},
    {"等号", [](Paths& s) {
         polygon(s.face, {{0.1, 0.24}, {0.9, 0.24}, {0.9, 0.42}, {0.1, 0.42}});
         polygon(s.face, {{0.1, 0.58}, {0.9, 0.58}, {0.9, 0.76}, {0.1, 0.76}});
     }},
    {"不等号", [](Paths& s) {
         QPainterPath bars, slash;
         polygon(bars, {{0.1, 0.24}, {0.9, 0.24}, {0.9, 0.42}, {0.1, 0.42}});
         polygon(bars, {{0.1, 0.58}, {0.9, 0.58}, {0.9, 0.76}, {0.1, 0.76}});
         polygon(slash, {{0.58, 0.04}, {0.74, 0.04}, {0.42, 0.96}, {0.26, 0.96}});
         // The slash crosses both bars, so they are united; added as separate pieces, the
         // crossings would be left empty.
         s.face.addPath(bars.united(slash));
     }},
    {"爆炸形 1", [](Paths& s) {
         burst(s.face, {1, 0.55, 0.9, 0.5, 1, 0.6, 0.85, 0.45, 0.95, 0.55, 0.8, 0.5, 1, 0.6, 0.9, 0.5});
     }},
    {"爆炸形 2", [](Paths& s) {
         burst(s.face, {0.8, 0.45, 1, 0.4, 0.7, 0.5, 1, 0.35, 0.75, 0.5, 0.95, 0.4, 0.7, 0.45, 1, 0.5, 0.8, 0.4, 0.9, 0.45});
     }},
    {"四角星", [](Paths& s) { regular(s.face, 4, 0.38); }},
    {"五角星", [](Paths& s) { regular(s.face, 5, 0.42); }},
    {"六角星", [](Paths& s) { regular(s.face, 6, 0.55); }},
    {"七角星", [](Paths& s) { regular(s.face, 7, 0.6); }},
    {"八角星", [](Paths& s) { regular(s.face, 8, 0.65); }},
    {"十角星", [](Paths& s) { regular(s.face, 10, 0.7); }},
    {"十二角星", [](Paths& s) { regular(s.face, 12, 0.7); }},
    {"十六角星", [](Paths& s) { regular(s.face, 16, 0.72); }},
    {"二十四角星", [](Paths& s) { regular(s.face, 24, 0.74); }},
    {"三十二角星", [](Paths& s) { regular(s.face, 32, 0.76); }},
    {"上凸带形", [](Paths& s) { ribbonBand(s.face, true, false); }, kWide},
    {"下凸带形", [](Paths& s) { ribbonBand(s.face, false, false); }, kWide},
    {"上凸弯带形", [](Paths& s) { ribbonBand(s.face, true, true); }, kWide},
    {"下凸弯带形", [](Paths& s) { ribbonBand(s.face, false, true); }, kWide},
    {"波形", [](Paths& s) { wave(s.face, 1); }, kWide},
    {"双波形", [](Paths& s) { wave(s.face, 2); }, kWide},
    {"横卷形", [](Paths& s) {
         // The sheet's top edge rolls over at its right end, its foot at its left end.
         QPainterPath sheet;
         sheet.addRect(QRectF(0.05, 0.15, 0.9, 0.7));
         QPainterPath rolls;
         rolls.addEllipse(QRectF(0.84, 0.05, 0.13, 0.2));
         rolls.addEllipse(QRectF(0.03, 0.75, 0.13, 0.2));
         // The union removes the edges where sheet and rolls overlap, so one outline runs round
         // the whole scroll. The small ovals added to the lines afterwards are the curls seen
         // inside the rolls.
         s.face = unitedSmoothly(sheet, rolls);
         s.lines.addEllipse(QRectF(0.88, 0.1, 0.05, 0.08));
         s.lines.addEllipse(QRectF(0.07, 0.8, 0.05, 0.08));
     }, kWide},
    {"椭圆形标注", [](Paths& s) {
         QPainterPath oval;
         // The oval stops at 0.78 to leave room below for the tail's tip at (0.1, 1). The tail's
         // two other corners lie inside the oval, so its base disappears in the union.
         oval.addEllipse(QRectF(0, 0, 1, 0.78));
         QPainterPath tail;
         polygon(tail, {{0.2, 0.6}, {0.1, 1.0}, {0.4, 0.72}});
         s.face = unitedSmoothly(oval, tail);
     }, kWide},
    {"线形标注 1", [](Paths& s) { lineCallout(s, 1, false); }, kWide},
    {"线形标注 2", [](Paths& s) { lineCallout(s, 2, false); }, kWide},
    {"线形标注 3", [](Paths& s) { lineCallout(s, 3, false); }, kWide},
    {"线形标注 1（带强调线）", [](Paths& s) { lineCallout(s, 1, true); }, kWide},
    {"线形标注 2（带强调线）", [](Paths& s) { lineCallout(s, 2, true); }, kWide},
    {"线形标注 3（带强调线）", [](Paths& s) { lineCallout(s, 3, true); }, kWide},
    {"线形标注 1（无边框）", [](Paths& s) { lineCallout(s, 1, false); }, kWide},
    {"线形标注 2（无边框）", [](Paths& s) { lineCallout(s, 2, false); }, kWide},
    {"动作按钮：后退或前一项", nullptr, 1, Sign::Back},
    {"动作按钮：前进或下一项", nullptr, 1, Sign::Forward},
    {"动作按钮：开始", nullptr, 1, Sign::Beginning},
    {"动作按钮：结束", nullptr, 1, Sign::End},
    {"动作按钮：第一张", nullptr, 1, Sign::Home},
    {"动作按钮：信息", nullptr, 1, Sign::Information},
    {"动作按钮：上一张", nullptr, 1, Sign::Return},
    {"动作按钮：影片", nullptr, 1, Sign::Movie},
    {"动作按钮：文档", nullptr, 1, Sign::Document},
    {"动作按钮：声音", nullptr, 1, Sign::Sound},
    {"动作按钮：帮助", nullptr, 1, Sign::Help},
    {"动作按钮：自定义", nullptr, 1, Sign::None},
};

// Tells the borderless callouts by their name alone; their paths are the same as those of the
// bordered ones, and only the pen chosen in drawShapeOutline differs.
bool borderless(std::string_view name)
{
    return name.find("无边框") != std::string_view::npos;
}

// The unit square mapped onto the box's largest square (or rectangle of the shape's aspect), on whole
// pixels' middles so that its outline stays sharp.
QTransform placing(const QRectF& box, double aspect)
{
    // One pixel is held back for the outline, half of it on each side. A 24 by 24 box at the
    // origin with aspect 1 gives a side of 23 and the corner (0.5, 0.5), so a pen 1 wide covers
    // exactly 0 to 24. The box must be large enough to leave a positive height, which the callers
    // see to by refusing boxes under 4.
    const double height = std::floor(std::min(box.height(), box.width() / aspect)) - 1;
    const double width = std::floor(height * aspect);
    const QPointF corner(std::floor(box.center().x() - width / 2) + 0.5, std::floor(box.center().y() - height / 2) + 0.5);
    return QTransform(width, 0, 0, height, corner.x(), corner.y());
}

// The button's raised body over `square` (any rectangle) and its sign in the square `place` maps to.
void drawActionButton(QPainter& painter, const QRectF& square, const QTransform& place, Sign sign, const ShapeColours& colours)
{
    // An eighth of the shorter side, so that the edge looks alike on wide and tall buttons, but
    // never thinner than one pixel.
    const double bevel = std::max(1.0, std::min(square.width(), square.height()) / 8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.face);
    painter.drawRect(square);
    // The raised edge: lighter along the top and left, darker along the bottom and right.
    painter.setBrush(colours.face.lighter(112));
    // A single L-shaped piece covers the top and left edges, slanted at its two ends so that it
    // meets the darker piece below along the corners' diagonals.
    painter.drawPolygon(QPolygonF({square.topLeft(), square.topRight(), square.topRight() + QPointF(-bevel, bevel),
                                   square.topLeft() + QPointF(bevel, bevel), square.bottomLeft() + QPointF(bevel, -bevel),
                                   square.bottomLeft()}));
    painter.setBrush(colours.face.darker(125));
    painter.drawPolygon(QPolygonF({square.bottomRight(), square.bottomLeft(), square.bottomLeft() + QPointF(bevel, -bevel),
                                   square.bottomRight() + QPointF(-bevel, -bevel), square.topRight() + QPointF(-bevel, bevel),
                                   square.topRight()}));
    // The border comes after the bevels, whose outer edges would otherwise paint over its inner
    // half.
    painter.setPen(QPen(colours.line, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(square);
    QPainterPath glyph;
    signPath(glyph, sign);
    // The pen grows with the sign's square, a sixteenth of its width: 79 pixels give a stroke of
    // about 4.9. The path is mapped instead of the painter, so this width is in the painter's
    // units and is not scaled again.
    painter.setPen(QPen(colours.glyph, std::max(1.0, place.mapRect(QRectF(0, 0, 1, 1)).width() / 16)));
    painter.setBrush(colours.glyph);
    painter.drawPath(place.map(glyph));
    if (sign == Sign::Sound) {
        // The sound that comes out of the speaker: two arcs in front of it.
        QPainterPath waves;
        waves.moveTo(0.62, 0.38);
        waves.quadTo(0.7, 0.5, 0.62, 0.62);
        waves.moveTo(0.68, 0.3);
        waves.quadTo(0.82, 0.5, 0.68, 0.7);
        // The arcs are open curves and would be filled as slivers with the glyph's brush, so they
        // are kept out of signPath and stroked here with the pen still set.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(place.map(waves));
    }
}

}  // namespace

// Searches the table for the exact name and returns its index, or -1, which the functions below
// accept as no shape.
int shapeOutlineOf(std::string_view name)
{
    const auto found = std::find_if(std::begin(kOutlines), std::end(kOutlines), [&](const Outline& o) { return o.name == name; });
    return found == std::end(kOutlines) ? -1 : int(found - std::begin(kOutlines));
}

// Builds the shape anew on each call and stretches it over the whole box. Both paths are empty for
// an index out of range and for an action button, which has no outline to build.
ShapeOutlinePaths shapeOutlinePaths(const QRectF& box, int shape)
{
    if (shape < 0 || shape >= int(std::size(kOutlines)) || !kOutlines[std::size_t(shape)].build)
        return {};
    const Outline& outline = kOutlines[std::size_t(shape)];
    Paths paths;
    // Set before building, as the builders add to this path; the scroll and the oval callout
    // replace it with the result of a union.
    paths.face.setFillRule(Qt::OddEvenFill);
    outline.build(paths);
    // On the slide a shape fills the box it was drawn in, whatever its proportions in the gallery.
    const QTransform place(box.width(), 0, 0, box.height(), box.left(), box.top());
    return {place.map(paths.face), place.map(paths.lines)};
}

// Draws the face first and its separate lines over it. Boxes under 4 in either direction are
// skipped before the painter is touched.
void drawShapeOutline(QPainter& painter, const QRectF& box, int shape, const ShapeColours& colours)
{
    if (shape < 0 || shape >= int(std::size(kOutlines)) || box.width() < 4 || box.height() < 4)
        return;
    const Outline& outline = kOutlines[std::size_t(shape)];
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Action buttons must branch off here, since shapeOutlinePaths returns nothing for them. They
    // are drawn as the largest square centred in the box, not stretched to it.
    if (!outline.build) {
        const QTransform place = placing(box, outline.aspect);
        drawActionButton(painter, place.mapRect(QRectF(0, 0, 1, 1)), place, outline.sign, colours);
        painter.restore();
        return;
    }
    const ShapeOutlinePaths paths = shapeOutlinePaths(box, shape);
    // A borderless callout still gets a dotted outline round its face; its leader is drawn with
    // the solid pen below.
    painter.setPen(borderless(outline.name) ? QPen(colours.line, 1, Qt::DotLine) : QPen(colours.line, 1));
    painter.setBrush(colours.face);
    painter.drawPath(paths.face);
    painter.setPen(QPen(colours.line, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(paths.lines);
    painter.restore();
}

// The bounds are tested first, so any number may be passed, -1 included.
bool isActionButton(int shape)
{
    return shape >= 0 && shape < int(std::size(kOutlines)) && !kOutlines[std::size_t(shape)].build;
}

// Unlike drawShapeOutline, stretches the button's body over the whole box and keeps only the sign
// square. Returns false, with nothing drawn, for other shapes and for boxes under 4.
bool drawActionButtonOver(QPainter& painter, const QRectF& box, int shape, const ShapeColours& colours)
{
    if (!isActionButton(shape) || box.width() < 4 || box.height() < 4)
        return false;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The sign keeps its shape in the middle of the button, as large as the button's height allows.
    const QTransform sign = placing(box.adjusted(box.width() * 0.1, box.height() * 0.1, -box.width() * 0.1, -box.height() * 0.1), 1);
    drawActionButton(painter, box, sign, kOutlines[std::size_t(shape)].sign, colours);
    painter.restore();
    return true;
}

}  // namespace coursegen

/*
 * Computes the polylines and ellipse rectangles of a figure stretched from a start point to the
 * cursor, with inner figures cornered by quarterPoint applied from both ends.
 */
#include "Figures.h"

namespace kit {

namespace {

// The first point is repeated to close the polyline.
std::vector<CPoint> box(CPoint a, CPoint b) { return {a, {a.x, b.y}, b, {b.x, a.y}, a}; }

}  // namespace

CPoint quarterPoint(CPoint from, CPoint to)
{
    const CPoint middle((from.x + to.x) / 2, (from.y + to.y) / 2);
    return CPoint((middle.x + from.x) / 2, (middle.y + from.y) / 2);
}

Outline outlineOf(Shape shape, CPoint s, CPoint c)
{
    // Swapping the arguments gives the three-quarter point: from (0, 0) to (100, 40), q1 is (25,
    // 10) and q3 is (75, 30).
    const CPoint q1 = quarterPoint(s, c), q3 = quarterPoint(c, s);
    switch (shape) {
    case Shape::Line:
        return {.polylines = {{s, c}}};
    case Shape::Rectangle:
        return {.polylines = {box(s, c)}};
    case Shape::Ellipse:
        return {.ellipses = {CRect(s.x, s.y, c.x, c.y)}};
    case Shape::Diamond: {
        const int midX = (s.x + c.x) / 2, midY = (s.y + c.y) / 2;
        return {.polylines = {{{midX, s.y}, {c.x, midY}, {midX, c.y}, {s.x, midY}, {midX, s.y}}}};
    }
    case Shape::Ring:
        return {.ellipses = {CRect(s.x, s.y, c.x, c.y), CRect(q1.x, q1.y, q3.x, q3.y)}};
    case Shape::Bevel:
        return {.polylines = {box(s, c), box(q1, q3), {s, q1}, {{s.x, c.y}, {q1.x, q3.y}}, {c, q3},
                              {{c.x, s.y}, {q3.x, q1.y}}}};
    case Shape::RightTriangle:
        return {.polylines = {{s, c, {s.x, c.y}, s}}};
    }
    return {};
}

}  // namespace kit

#pragma once
// The outlines a rubber band draws between its start point and the cursor: open or closed polylines and
// ellipses inscribed in a pair of corners. Inner figures (ring, bevel) sit between the points a quarter and
// three quarters of the way from the start to the cursor, halved as integers at each step, as the drawing
// program's own shapes are sized.
#include "WinTypes.h"

#include <vector>

namespace kit {

enum class Shape {
    Line,           // from the start point to the cursor
    Rectangle,      // start, (start x, cursor y), cursor, (cursor x, start y), start
    Ellipse,        // in the rectangle from the start point to the cursor
    Diamond,        // through the midpoints of that rectangle's sides
    Ring,           // that ellipse and the one between the quarter points
    Bevel,          // the rectangle, the one between the quarter points and the four corners joined
    RightTriangle,  // start, cursor, (start x, cursor y), start
};

struct Outline {
    std::vector<std::vector<CPoint>> polylines {};
    std::vector<CRect> ellipses {};  // each inscribed in (left, top)-(right, bottom), corners as given

    bool operator==(const Outline&) const = default;
};

// The point a quarter of the way from `from` to `to`: ((from + to) / 2 + from) / 2, each halving an
// integer division.
CPoint quarterPoint(CPoint from, CPoint to);

Outline outlineOf(Shape shape, CPoint start, CPoint cursor);

}  // namespace kit

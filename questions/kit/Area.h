#pragma once
// Where a judge looks for the cursor. Question tables give areas as ranges; the templates differ in which
// edges count and in whether the cursor is taken in the frame's client coordinates or raw on the screen,
// so every area carries both choices by name. Hot-spot figures are not areas: the engine tests them
// with its own rule (left and top edges in, right and bottom out).
#include "WinTypes.h"

namespace kit {

enum class Edges {
    Inclusive,    // x1 <= x <= x2 and y1 <= y <= y2: ranges "x1..x2", squares of half-side d
    OpenLeftTop,  // l < x <= r and t < y <= b: the rectangles (l, t, r, b) of one template's own judges
};

enum class Coords {
    Frame,   // the cursor converted to the client coordinates of the current frame window
    Screen,  // the cursor's screen position, unconverted (a few judges compare it so)
};

struct Area {
    int left { 0 }, top { 0 }, right { 0 }, bottom { 0 };
    Edges edges { Edges::Inclusive };
    Coords coords { Coords::Frame };

    constexpr bool contains(CPoint p) const
    {
        if (edges == Edges::Inclusive)
            return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
        return p.x > left && p.x <= right && p.y > top && p.y <= bottom;
    }
    // Whether the cursor, taken in this area's coordinates, lies inside.
    bool holdsCursor() const;
    // A point the area holds, its centre as far as its edges allow.
    constexpr CPoint middle() const { return CPoint((left + right + 1) / 2, (top + bottom + 1) / 2); }

    bool operator==(const Area&) const = default;
};

// "x x1..x2, y y1..y2"
constexpr Area range(int x1, int x2, int y1, int y2, Coords coords = Coords::Frame)
{
    return { x1, y1, x2, y2, Edges::Inclusive, coords };
}
// The square of half-side d around a point, edges included.
constexpr Area square(CPoint centre, int d)
{
    return { centre.x - d, centre.y - d, centre.x + d, centre.y + d, Edges::Inclusive, Coords::Frame };
}
// A rectangle (l, t, r, b) whose left and top edges are outside and right and bottom edges inside.
constexpr Area openLeftTop(int l, int t, int r, int b, Coords coords = Coords::Frame)
{
    return { l, t, r, b, Edges::OpenLeftTop, coords };
}

// The cursor in client coordinates of the current frame window (screen position when there is none).
CPoint cursorInFrame();
CPoint cursorOnScreen();

}  // namespace kit

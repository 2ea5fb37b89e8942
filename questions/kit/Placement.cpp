#include "Placement.h"

#include <algorithm>

namespace kit {

namespace {

// One side of the placement: from the cursor on when the menu fits before `edge`, else back from the cursor
// when it fits there, else ending on the edge (or starting at 0 when it is longer than the stage).
int alongOneSide(int cursor, int length, int edge)
{
    if (cursor + length <= edge)
        return cursor;
    if (cursor - length >= 0)
        return cursor - length;
    return std::max(0, edge - length);
}

}  // namespace

CPoint placeMenu(CPoint cursor, CSize size, const Placement& stage)
{
    return {alongOneSide(cursor.x, size.cx, stage.right), alongOneSide(cursor.y, size.cy, stage.foot)};
}

}  // namespace kit

#include "Placement.h"

namespace kit {

CPoint placeMenu(CPoint cursor, CSize size, const Placement& placement)
{
    CPoint at = cursor;
    if (cursor.x + size.cx > placement.xLimit)
        at.x = cursor.x - size.cx;
    const bool pastBottom = cursor.y + size.cy > placement.foot - 1;
    switch (placement.bottom) {
    case Bottom::KeepOnStageSnapTop:
        if (pastBottom)
            at.y = placement.foot - size.cy;
        else if (cursor.y - size.cy < 0)
            at.y = 0;
        break;
    case Bottom::KeepOnStage:
        if (pastBottom)
            at.y = placement.foot - size.cy;
        break;
    case Bottom::OpenUpward:
        if (pastBottom)
            at.y = cursor.y - size.cy;
        break;
    }
    return at;
}

}  // namespace kit

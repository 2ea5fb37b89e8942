#pragma once
// Where a sub-menu opens beside the menu that opens it (SubmenuCorner, PopupEngine.h) when the stage ends
// before it: the program's menus and the course build's points of their items place it alike.
#include "WinTypes.h"

namespace popups {

// `corner` (SubmenuCorner) for a sub-menu `width` wide, turned to open leftwards, over the left edge of
// `opener`, where it would run past `right` (what shows of the frame) and room lies on the left, as the system
// turns a sub-menu at the screen's edge: the stage, not the screen, is what a learner sees of the program.
CPoint SubmenuTurned(CPoint corner, const CRect& opener, int width, int right);

}  // namespace popups

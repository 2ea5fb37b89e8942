#pragma once
// Where a context menu opens for a right click: at the cursor, as the system opens one, with its top-left
// corner on the cursor. It opens to the left of the cursor only when there is no room for it on the right
// before the stage's right edge, and upward (ending at the cursor) only when there is no room below before
// the stage's foot; where neither side has room it ends on the stage's edge, never past the stage's origin.
#include "WinTypes.h"

namespace kit {

struct Placement {
    // What of the frame shows, in the frame's coordinates: the stage cuts the frame there (the rule opening a
    // menu measures both on the live frame, CBkDialog::VisibleClientRight and VisibleClientBottom).
    int right { 1024 };
    int foot { 600 };
    // Every menu's ShowAt takes a point of the frame's client area, top-level menus included: the menu
    // converts it for its own windows, so the point is never converted here.
};

inline constexpr Placement kStagePlacement {};

// The menu's top-left corner, in the cursor's coordinates, for a menu of `size` opened at `cursor`.
CPoint placeMenu(CPoint cursor, CSize size, const Placement& stage);

}  // namespace kit

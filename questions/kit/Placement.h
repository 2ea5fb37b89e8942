#pragma once
// Where a context menu opens for a right click at the cursor: kept on the stage by moving it left of the
// cursor when it would pass the right limit, and by one of the templates' rules for the bottom.
#include "WinTypes.h"

namespace kit {

enum class Bottom {
    // Past the bottom (y + h > foot - 1) it ends at the stage's foot (foot - h); otherwise, when it is
    // less than its own height below the top (y - h < 0), it opens at the top edge (0), even where it fits.
    KeepOnStageSnapTop,
    // Past the bottom it ends at the bottom edge; nothing else moves it.
    KeepOnStage,
    // Past the bottom it opens upward, ending at the cursor (y - h).
    OpenUpward,
};

struct Placement {
    int xLimit { 799 };   // 799 on the 800-wide stage; some questions give 1021 or 1023
    Bottom bottom { Bottom::KeepOnStageSnapTop };
    // The stage's foot in the frame's coordinates: what of the frame shows ends there (the rule opening a
    // menu measures it on the live frame, CBkDialog::VisibleClientBottom).
    int foot { 600 };
    // Every menu's ShowAt takes a point of the frame's client area, top-level menus included: the menu
    // converts it for its own windows, so the point is never converted here.
};

// The rule of the question classes 3413 to 3434 (and of most openers elsewhere).
inline constexpr Placement kStagePlacement {};

// The menu's top-left corner, in the cursor's coordinates, for a menu of `size` opened at `cursor`.
CPoint placeMenu(CPoint cursor, CSize size, const Placement& placement);

}  // namespace kit

#pragma once
// Where a frame's hint box stands. The hint frames the items its step judges and the learner reads it beside
// them, so it never covers them, nor the boxes the step fills. The source's place stands unless it covers one;
// a box that must move goes where it also keeps off the ribbon (the way to them), what the last step changed
// (the learner checks it) and what the frame's dialogs give to read: the nearest place that does all that,
// else the one covering least, weighed in that order.
#include "FreePlace.h"
#include "WinTypes.h"

#include <array>
#include <vector>

namespace coursegen {

struct HintSurroundings {
    std::vector<CRect> framed {};  // the items the hint frames and the boxes the step fills
    std::vector<CRect> ways {};    // the ribbon, whose tabs and buttons lead to them
    std::vector<CRect> changed {}; // what the last step changed
    std::vector<CRect> read {};    // what the frame's dialogs give to read
};

// The hint box `box` (screen coordinates) moved within `area` as above.
CRect placedHintBox(const CRect& box, const CRect& area, const HintSurroundings& around);
// The box's own place if it covers nothing of `around`, else the nearest place within `area` that does not,
// else the one covering least.
CRect leastCoveringPlace(const CRect& box, const CRect& area, const HintSurroundings& around);

// How much the box covers of each of `around`'s kinds, in their order of weight.
using HintCost = std::array<long long, 4>;
HintCost costOf(const CRect& box, const HintSurroundings& around);

using freeplace::coveredArea;

}  // namespace coursegen

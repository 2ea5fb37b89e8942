#pragma once
// Where a frame's hint box stands. The hint frames the items its step judges and the learner reads it beside
// them, so it never covers them, nor the boxes the step fills. The source's place stands unless it covers one
// or hides something the frame gives to read that it could hide whole (a label, an icon, a line of the slide; a
// list or a window's body larger than the box stays partly in view wherever it stands); a box that must move goes where it keeps off them, off the
// ribbon (the way to them) and hides the least share of what is read (what the last step changed, the slide's
// words and objects, what the frame's dialogs give to read): the nearest place that does all that, else the
// one covering least, weighed in that order.
#include "FreePlace.h"
#include "WinTypes.h"

#include <compare>
#include <vector>

namespace coursegen {

struct HintSurroundings {
    std::vector<CRect> framed {};  // the items the hint frames and the boxes the step fills
    std::vector<CRect> ways {};    // the ribbon, whose tabs and buttons lead to them
    std::vector<CRect> read {};    // what the last step changed, the slide's contents, the dialogs' texts and controls
    std::vector<CRect> windows {}; // the dialog windows shown: a box stands wholly on one or wholly off it
};

// The hint box `box` (screen coordinates) moved within `area` as above.
CRect placedHintBox(const CRect& box, const CRect& area, const HintSurroundings& around);
// The first of `shapes` (the source's box) placed as above; where that finds no clear place, each other shape
// (the same lines at another width) is tried too, centred where the first stands and moved as
// leastCoveringPlace moves it, and the least covering of all stands, the earlier shape where two cover alike:
// a narrow gap beside a chart or a low strip under a row of thumbnails holds the lines at a width the source's
// box does not have.
CRect placedHintBox(const std::vector<CRect>& shapes, const CRect& area, const HintSurroundings& around);
// The box's own place if it covers nothing of `around`, else the nearest place within `area` that does not,
// else the one covering least.
CRect leastCoveringPlace(const CRect& box, const CRect& area, const HintSurroundings& around);

// How much the box covers of `around`, in the order of weight: what it frames and the ribbon by their pixels,
// then the dialog windows whose edge it crosses (half on a dialog, half off it, it reads as part of neither),
// what is read by the share of each place hidden (the exercise bar's measure).
struct HintCost {
    long long framed = 0;
    long long ways = 0;
    int crossed = 0;
    double read = 0;

    auto operator<=>(const HintCost&) const = default;
};
HintCost costOf(const CRect& box, const HintSurroundings& around);

using freeplace::coveredArea;

}  // namespace coursegen

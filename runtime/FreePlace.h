#pragma once
// Where a box stands in an area so that it keeps off places the learner must reach, and off places the
// learner had rather see: the first of the preferred corners that covers none of either, else the free
// corner nearest the first preferred one on a fine grid of the area; failing that, the corner that covers
// none it must keep clear and hides least of the rest (each place weighed by the share of it hidden and by
// how dear it is), else the one that covers least of what it must keep clear. The stage's bar and the finish
// panel both stand by it.
#include "WinTypes.h"

#include <functional>
#include <vector>

namespace freeplace {

// Whether a box standing at `box` keeps the learner from a place it must keep clear; a place it had rather
// keep clear is covered by any overlap.
using Covers = std::function<bool(const CRect& box, const CRect& place)>;

// Whether the two overlap at all.
bool Overlaps(const CRect& box, const CRect& place);

// How much of `keepClear` the box covers, in pixels.
long long coveredArea(const CRect& box, const std::vector<CRect>& keepClear);

// How much of `places` the box hides, each place weighed by the share of it hidden: a word cut in half counts
// for more than the edge of a wide change.
double hiddenShare(const CRect& box, const std::vector<CRect>& places);

// What a box had rather leave in view: what the learner reads, and, dearer, what a step needs or made. Hiding
// a dearer place whole costs as much as hiding kDearer places read.
struct InView {
    std::vector<CRect> read;
    std::vector<CRect> dearer;
};
constexpr double kDearer = 4;

// What the box hides of them, each place weighed by the share of it hidden and by how dear it is.
double hiddenCost(const CRect& box, const InView& inView);

// The top-left corner of a box of `size` wholly in `area` (as far as it fits), as above; `preferred`
// first, in order (each moved into the area), the first of them being home.
CPoint Choose(const CRect& area, CSize size, const std::vector<CPoint>& preferred, const std::vector<CRect>& keepClear,
              const InView& ratherClear = {}, const Covers& covers = Overlaps);

}  // namespace freeplace

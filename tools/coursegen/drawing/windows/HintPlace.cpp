/*
 * Finds where a hint box covers least, by scoring places with costOf and keeping the lowest score.
 * The overload for several shapes calls the one for a single box, which leaves a clear box alone
 * and otherwise hands it to leastCoveringPlace, the grid search. Scores compare in the order of
 * HintCost's fields, so a later field decides just where the earlier ones tie.
 */
#include "HintPlace.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace coursegen {

namespace {

// Fine enough to find the gap between a dialog's rows.
constexpr int kSearchStep = 8;

// The windows whose edge the box crosses: it covers part of the window and part of what lies beside it.
int crossedWindows(const CRect& box, const std::vector<CRect>& windows)
{
    // An overlap that differs from the box means part of the box lies off the window. Heights
    // aside, a box from x 100 to 300 over a window from 200 to 600 counts; one from 250 to 350
    // overlaps with its whole self and does not.
    return int(std::ranges::count_if(windows, [&box](const CRect& window) {
        CRect both;
        return both.IntersectRect(box, window) && both != box;
    }));
}

}  // namespace

HintCost costOf(const CRect& box, const HintSurroundings& around)
{
    return {coveredArea(box, around.framed), coveredArea(box, around.ways), crossedWindows(box, around.windows),
            freeplace::hiddenShare(box, around.read)};
}

CRect placedHintBox(const CRect& box, const CRect& area, const HintSurroundings& around)
{
    // A place larger than the box (a list, a window's body) stays partly in view wherever the box stands: it
    // alone does not move the box.
    const long long size = 1LL * box.Width() * box.Height();
    std::vector<CRect> hidable;
    std::ranges::copy_if(around.read, std::back_inserter(hidable),
                         [size](const CRect& place) { return 1LL * place.Width() * place.Height() <= size; });
    // The ribbon is not tested here: a box that covers nothing but `ways` stays, and the ribbon
    // weighs in once the box has to move.
    const bool clear = coveredArea(box, around.framed) == 0 && coveredArea(box, hidable) == 0 &&
                       crossedWindows(box, around.windows) == 0;
    return clear ? box : leastCoveringPlace(box, area, around);
}

CRect placedHintBox(const std::vector<CRect>& shapes, const CRect& area, const HintSurroundings& around)
{
    if (shapes.empty())
        return {};
    const CRect& given = shapes.front();
    CRect best = placedHintBox(given, area, around);
    if (best == given)
        return best;
    HintCost least = costOf(best, around);
    const CPoint centre = given.CenterPoint();
    for (auto shape = shapes.begin() + 1; shape != shapes.end() && least != HintCost {}; ++shape) {
        // This also keeps the clamps below valid, whose upper bound must not fall under the lower.
        if (shape->Width() > area.Width() || shape->Height() > area.Height())
            continue;
        const int left = std::clamp(int(centre.x) - shape->Width() / 2, int(area.left), int(area.right) - shape->Width());
        const int top = std::clamp(int(centre.y) - shape->Height() / 2, int(area.top), int(area.bottom) - shape->Height());
        const CRect placed = leastCoveringPlace(CRect(CPoint(left, top), shape->Size()), area, around);
        if (const HintCost cost = costOf(placed, around); cost < least) {
            least = cost;
            best = placed;
        }
    }
    return best;
}

CRect leastCoveringPlace(const CRect& box, const CRect& area, const HintSurroundings& around)
{
    // The box's own place is the one to beat. A box larger than the area yields no grid places and
    // comes back unmoved.
    HintCost least = costOf(box, around);
    const CPoint home = box.TopLeft();
    std::vector<CPoint> places;
    for (int y = area.top; y <= area.bottom - box.Height(); y += kSearchStep)
        for (int x = area.left; x <= area.right - box.Width(); x += kSearchStep)
            places.emplace_back(x, y);
    // Nearest first, by distance across plus distance down. A later place must cost strictly less
    // to win, so the nearest of equally good places stands, and the first that costs nothing ends
    // the search.
    std::stable_sort(places.begin(), places.end(), [home](CPoint a, CPoint b) {
        return std::abs(a.x - home.x) + std::abs(a.y - home.y) < std::abs(b.x - home.x) + std::abs(b.y - home.y);
    });
    CRect best = box;
    for (const CPoint place : places) {
        const CRect moved(place, box.Size());
        if (const HintCost cost = costOf(moved, around); cost < least) {
            least = cost;
            best = moved;
            if (least == HintCost {})
                break;
        }
    }
    return best;
}

}  // namespace coursegen

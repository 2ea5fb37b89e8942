/*
 * Finds a corner for a box by walking one ordered list of places and scoring those that cover
 * something. The list holds the preferred corners, then a grid sorted outwards from the first of
 * them. The first place that covers nothing ends the walk; until then two fallbacks are kept, one
 * for places off everything in keepClear and one for the rest.
 */
#include "FreePlace.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

namespace freeplace {

namespace {

// Steps of the search beyond the preferred corners: fine enough to find a gap beside a menu.
constexpr int kSearchStep = 8;

long long areaOf(const CRect& rect)
{
    return rect.IsRectEmpty() ? 0 : static_cast<long long>(rect.Width()) * rect.Height();
}

// The max comes last, so a box larger than the area is pinned to its left or top edge.
CPoint inside(const CRect& area, CSize size, CPoint at)
{
    return CPoint(std::max(area.left, std::min(at.x, area.right - size.cx)),
                  std::max(area.top, std::min(at.y, area.bottom - size.cy)));
}

std::vector<CPoint> candidates(const CRect& area, CSize size, const std::vector<CPoint>& preferred)
{
    std::vector<CPoint> places;
    for (const CPoint at : preferred)
        places.push_back(inside(area, size, at));
    const CPoint home = places.empty() ? area.TopLeft() : places.front();
    std::vector<CPoint> grid;
    // The max lets each loop run at least once, so the list is never empty and Choose may take its
    // front. Across an area from 0 to 100, a box 30 wide is tried at 0, 8 and so on up to 64.
    for (int y = area.top; y <= std::max(area.top, area.bottom - size.cy); y += kSearchStep)
        for (int x = area.left; x <= std::max(area.left, area.right - size.cx); x += kSearchStep)
            grid.emplace_back(x, y);
    // Equal distances keep their row by row order.
    std::stable_sort(grid.begin(), grid.end(), [home](CPoint a, CPoint b) {
        return std::abs(a.x - home.x) + std::abs(a.y - home.y) < std::abs(b.x - home.x) + std::abs(b.y - home.y);
    });
    places.insert(places.end(), grid.begin(), grid.end());
    return places;
}

}  // namespace

long long coveredArea(const CRect& box, const std::vector<CRect>& keepClear)
{
    long long area = 0;
    for (const CRect& place : keepClear) {
        CRect both;
        if (both.IntersectRect(box, place))
            area += areaOf(both);
    }
    return area;
}

// The division happens only for a place that meets the box, so an empty place never gives a zero
// divisor.
double hiddenShare(const CRect& box, const std::vector<CRect>& places)
{
    double share = 0;
    for (const CRect& place : places) {
        CRect both;
        if (both.IntersectRect(box, place))
            share += double(areaOf(both)) / double(areaOf(place));
    }
    return share;
}

// Half of one read place and a quarter of one dearer place cost 0.5 + 4 * 0.25 = 1.5.
double hiddenCost(const CRect& box, const InView& inView)
{
    return hiddenShare(box, inView.read) + kDearer * hiddenShare(box, inView.dearer);
}

bool Overlaps(const CRect& box, const CRect& place)
{
    CRect both;
    return both.IntersectRect(box, place);
}

CPoint Choose(const CRect& area, CSize size, const std::vector<CPoint>& preferred, const std::vector<CRect>& keepClear,
              const InView& ratherClear, const Covers& covers)
{
    auto coversAny = [](const CRect& box, const std::vector<CRect>& places, const Covers& test) {
        return std::any_of(places.begin(), places.end(), [&](const CRect& place) { return test(box, place); });
    };
    const std::vector<CPoint> places = candidates(area, size, preferred);
    std::optional<CPoint> keptClear;
    double leastSeen = std::numeric_limits<double>::max();
    CPoint best = places.front();
    long long least = std::numeric_limits<long long>::max();
    for (const CPoint place : places) {
        const CRect box(place, size);
        if (coversAny(box, keepClear, covers)) {
            // The strict comparison leaves a tie with the earlier place, the one nearer the front
            // of the list.
            if (const long long covered = coveredArea(box, keepClear); covered < least) {
                least = covered;
                best = place;
            }
        } else if (!coversAny(box, ratherClear.read, Overlaps) && !coversAny(box, ratherClear.dearer, Overlaps)) {
            return place;
        } else if (const double covered = hiddenCost(box, ratherClear); covered < leastSeen) {
            leastSeen = covered;
            keptClear = place;
        }
    }
    return keptClear.value_or(best);
}

}  // namespace freeplace

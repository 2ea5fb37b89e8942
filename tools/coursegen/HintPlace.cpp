/*
 * Scores positions for a hint box by the area each one hides, and picks the cheapest. Costs
 * compare element by element, so any saving on framed items outweighs whatever is covered of the
 * later kinds. placedHintBox skips the search when no framed item is touched, even if a lesser
 * kind is.
 */
#include "HintPlace.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace coursegen {

namespace {

// Fine enough to find the gap between a dialog's rows.
constexpr int kSearchStep = 8;

}  // namespace

HintCost costOf(const CRect& box, const HintSurroundings& around)
{
    return {coveredArea(box, around.framed), coveredArea(box, around.ways), coveredArea(box, around.changed),
            coveredArea(box, around.read)};
}

CRect placedHintBox(const CRect& box, const CRect& area, const HintSurroundings& around)
{
    return coveredArea(box, around.framed) == 0 ? box : leastCoveringPlace(box, area, around);
}

CRect leastCoveringPlace(const CRect& box, const CRect& area, const HintSurroundings& around)
{
    HintCost least = costOf(box, around);
    const CPoint home = box.TopLeft();
    std::vector<CPoint> places;
    // A box larger than the area yields no places at all, and then stays where it was.
    for (int y = area.top; y <= area.bottom - box.Height(); y += kSearchStep)
        for (int x = area.left; x <= area.right - box.Width(); x += kSearchStep)
            places.emplace_back(x, y);
    // Nearest first, so the strict comparison below leaves a tie with the closer place and the
    // first zero cost can end the search.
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

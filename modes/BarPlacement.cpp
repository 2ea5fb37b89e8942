#include "BarPlacement.h"

#include "Frame.h"
#include "FrameMgr.h"
#include "Globals.h"
#include "HelpDlg.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace barplace {

namespace {

// Steps of the search for a free place beyond the corners: fine enough to find a gap beside a menu.
constexpr int kSearchStep = 8;

long long areaOf(const CRect& rect)
{
    return rect.IsRectEmpty() ? 0 : static_cast<long long>(rect.Width()) * rect.Height();
}

long long coveredArea(const CRect& bar, const std::vector<CRect>& keepClear)
{
    long long area = 0;
    for (const CRect& place : keepClear) {
        CRect both;
        if (both.IntersectRect(bar, place))
            area += areaOf(both);
    }
    return area;
}

bool coversAny(const CRect& bar, const std::vector<CRect>& keepClear)
{
    return std::any_of(keepClear.begin(), keepClear.end(), [&](const CRect& place) { return Covers(bar, place); });
}

// Home first; then the corners, the bottom ones first, where the stage leaves room below it on a tall
// screen; then every place of the screen, nearest home first.
std::vector<CPoint> candidates(CSize screen, CSize bar, CPoint home)
{
    const int right = std::max(0, screen.cx - bar.cx);
    const int bottom = std::max(0, screen.cy - bar.cy);
    std::vector<CPoint> places {home, {right, bottom}, {0, bottom}, {right / 2, bottom}, {right, 0}, {0, 0}};
    std::vector<CPoint> grid;
    for (int y = 0; y <= bottom; y += kSearchStep)
        for (int x = 0; x <= right; x += kSearchStep)
            grid.emplace_back(x, y);
    std::stable_sort(grid.begin(), grid.end(), [home](CPoint a, CPoint b) {
        return std::abs(a.x - home.x) + std::abs(a.y - home.y) < std::abs(b.x - home.x) + std::abs(b.y - home.y);
    });
    places.insert(places.end(), grid.begin(), grid.end());
    return places;
}

}  // namespace

bool Covers(const CRect& bar, const CRect& place)
{
    CRect both;
    if (!both.IntersectRect(bar, place))
        return false;
    const bool wide = areaOf(place) >= areaOf(bar);
    return !wide || bar.PtInRect(place.CenterPoint()) || 4 * areaOf(both) > areaOf(place);
}

CPoint OnScreen(CSize screen, CSize bar, CPoint at)
{
    return CPoint(std::max(0, std::min(at.x, screen.cx - bar.cx)), std::max(0, std::min(at.y, screen.cy - bar.cy)));
}

CPoint Choose(CSize screen, CSize bar, CPoint home, const std::vector<CRect>& keepClear)
{
    home = OnScreen(screen, bar, home);
    CPoint best = home;
    long long least = std::numeric_limits<long long>::max();
    for (const CPoint place : candidates(screen, bar, home)) {
        const CRect rect(place, bar);
        if (!coversAny(rect, keepClear))
            return place;
        if (const long long area = coveredArea(rect, keepClear); area < least) {
            least = area;
            best = place;
        }
    }
    return best;
}

std::vector<CRect> FramePlaces()
{
    if (!g_pCurTM || !g_pCurFrame)
        return {};
    std::vector<CRect> places = g_pCurTM->JudgedPlaces();
    // The last frame's hint is never opened by the learner; one open there (automatic hints) still counts.
    const bool hintOpen = g_pCurFrame->m_pHelpDlg && g_pCurFrame->m_pHelpDlg->IsWindowVisible();
    if (hintOpen || g_pCurTM->m_nCurFrame < g_pCurTM->m_nFrameCount)
        if (const CRect hint = g_pCurFrame->HintPlace(); !hint.IsRectEmpty())
            places.push_back(hint);
    return places;
}

}  // namespace barplace

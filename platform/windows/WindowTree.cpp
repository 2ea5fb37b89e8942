/*
 * Walks visible windows front to back and uses that walk to find the window under a screen point.
 */
#include "WindowTree.h"

bool WindowTree::forEachVisibleWindowFrontToBack(HWND parent, const std::function<Visit(HWND)>& visit)
{
    // A copy of the order: a visitor may create or destroy windows.
    const std::vector<HWND> windows = parent ? children(parent) : topLevelWindows();
    // The copied list can go stale during the walk, so exists() must come first, ahead of the
    // other queries.
    for (HWND w : windows)
        if (exists(w) && isVisible(w) && visit(w) == Visit::Stop)
            return true;
    return false;
}

HWND WindowTree::windowFromPoint(CPoint screen)
{
    HWND hit = nullptr;
    forEachVisibleWindowFrontToBack(nullptr, [&](HWND top) {
        if (!windowRect(top).PtInRect(screen) || passesPointer(top))
            return Visit::Continue;
        // The walk stops even when this window is disabled, leaving hit null.
        if (isEnabled(top))
            hit = top;
        return Visit::Stop;
    });
    // Each round goes one level deeper and ends when no child accepts the point, so hit keeps the
    // deepest match.
    for (bool descended = hit != nullptr; descended;) {
        descended = forEachVisibleWindowFrontToBack(hit, [&](HWND child) {
            if (!isEnabled(child) || !windowRect(child).PtInRect(screen))
                return Visit::Continue;
            hit = child;
            return Visit::Stop;
        });
    }
    return hit;
}

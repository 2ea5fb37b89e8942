#pragma once
// The cursor rule of the drawing and selection overlays: a cross while the cursor is within 20 pixels of the
// point where the question expects the gesture to end (in both directions, bounds included), the arrow
// elsewhere, switched only when the side changes.
#include "WinTypes.h"

class CWnd;

class CrossCursor {
public:
    static constexpr int kReach = 20;

    static bool isNear(CPoint client, CPoint target);

    // Applies the rule for the cursor at `client` (the window's client coordinates) and returns the new
    // state of the cross flag.
    static int update(CWnd& wnd, int bCross, CPoint client, CPoint target);
};

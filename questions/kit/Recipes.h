#pragma once
// Recipes that several question classes share, each a class template over a const table of the
// question's own figures, so that such a class is one line plus its table.
// The table lives in a namespace named after its question (`q3059::kDrag`) and is `inline constexpr`:
// with external linkage the class the template makes is one class program-wide, not one private to a file.
#include "CQuestion.h"

namespace kit {

// Hot-spot clicks (method 1) on every frame before the drag frame, then on it an image dragged from the
// source area and dropped on the target area (method 1, next frame).
struct DragRecipe {
    int dragFrame;
    CSize image;
    Area source;
    Area target;
    CPoint demonstratedFrom {};  // the thing the requirement names among the source's (0,0: its middle)
};

template <const DragRecipe& R>
class DragQuestion : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n < R.dragFrame)
            onLeftDown(hotSpot(0, 1));
        else if (n == R.dragFrame)
            dragImage({.size = R.image, .source = R.source, .drop = R.target, .outcome = next(1), .demonstratedFrom = R.demonstratedFrom});
    }
};

}  // namespace kit

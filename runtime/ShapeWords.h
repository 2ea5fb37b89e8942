#pragma once
// The words a shape holds on its face, as the slide shows them and as the learner types them into it: one
// size, centred both ways, light on a filled face. The slide pictures set the words a shape already holds
// by it, and the box a question lays on a shape for typing shows the typed words by it, so the words do not
// change as the box closes.
#include "WinTypes.h"

namespace runtime {

inline constexpr int kShapeWordsPixels = 16;                        // the letters' height
inline constexpr COLORREF kShapeWordsOnFill = RGB(255, 255, 255);   // on a shape with a dark fill

}  // namespace runtime

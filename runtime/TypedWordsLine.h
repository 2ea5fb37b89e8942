#pragma once
// The line a box laid for typing sets one line of its words on. The live box sets the learner's words there,
// and the course's pictures set the words the object holds from then on there too, so the words stand still
// as the box gives way to the picture.
#include "ShapeWords.h"
#include "WinTypes.h"

namespace runtime {

// The pixel a multi-line edit keeps between its edge and its words.
inline constexpr int kTypedWordsMargin = 1;

// How tall one line of words in that look stands.
int typedWordsLineHeight(const TypedWordsLook& look);

// The line (frame coordinates) that one line of words in that look stands on in `box`: across the box less
// the edit's margin at each side, in the box's middle (at its top for a column of vertical text).
CRect typedWordsLine(const CRect& box, const TypedWordsLook& look);

}  // namespace runtime

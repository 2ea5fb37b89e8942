// Question 3156: a line (gallery item 9) picked from either tab and drawn from (467, 244) to (714, 365).
#include "QuestionFactory.h"
#include "ShapeDrawing.h"

namespace q3156 {
inline constexpr kit::ShapeRecipe kShape { 9, {.cursorPoint = {467, 244}, .start = {467, 244}, .target = {714, 365},
                                                .figure = kit::Shape::Line, .shiftAtPress = false} };
}  // namespace q3156

class CTM3156 : public kit::ShapeQuestion<q3156::kShape> {};

REGISTER_QUESTION(CTM3156, 3156)

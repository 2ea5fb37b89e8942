// Question 3166: a rectangle (gallery item 81) picked from either tab and drawn from (445, 290) to (587, 398).
#include "QuestionFactory.h"
#include "ShapeDrawing.h"

namespace q3166 {
inline constexpr kit::ShapeRecipe kShape { 81, {.cursorPoint = {445, 290}, .start = {445, 290}, .target = {587, 398},
                                                .figure = kit::Shape::Rectangle, .shiftAtPress = false} };
}  // namespace q3166

class CTM3166 : public kit::ShapeQuestion<q3166::kShape> {};

REGISTER_QUESTION(CTM3166, 3166)

// Question 3166: gallery item 81, the striped right arrow, picked from either tab and drawn as a rectangle
// from (445, 290) to (587, 398).
#include "QuestionFactory.h"
#include "ShapeDrawing.h"

namespace q3166 {
inline constexpr kit::ShapeRecipe kShape { 81, {.cursorPoint = {445, 290}, .start = {445, 290}, .target = {587, 398},
                                                .figure = kit::Shape::Rectangle, .shiftAtPress = false} };
}  // namespace q3166

class CTM3166 : public kit::ShapeQuestion<q3166::kShape> {};

REGISTER_QUESTION(CTM3166, 3166)

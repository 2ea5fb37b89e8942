// Question 3155: a line (gallery item 3) picked from either tab and drawn from (453, 288) to (654, 288).
#include "QuestionFactory.h"
#include "ShapeDrawing.h"

namespace q3155 {
inline constexpr kit::ShapeRecipe kShape { 3, {.cursorPoint = {453, 288}, .start = {453, 288}, .target = {654, 288},
                                                .figure = kit::Shape::Line, .shiftAtPress = false} };
}  // namespace q3155

class CTM3155 : public kit::ShapeQuestion<q3155::kShape> {};

REGISTER_QUESTION(CTM3155, 3155)

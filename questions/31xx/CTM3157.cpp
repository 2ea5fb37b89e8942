// Question 3157: a rectangle (gallery item 13) picked from either tab and drawn from (453, 288) to (640, 370).
#include "QuestionFactory.h"
#include "ShapeDrawing.h"

namespace q3157 {
inline constexpr kit::ShapeRecipe kShape { 13, {.cursorPoint = {453, 288}, .start = {453, 288}, .target = {640, 370},
                                                .figure = kit::Shape::Rectangle, .shiftAtPress = false} };
}  // namespace q3157

class CTM3157 : public kit::ShapeQuestion<q3157::kShape> {};

REGISTER_QUESTION(CTM3157, 3157)

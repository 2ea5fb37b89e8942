// Question 3160: an ellipse (gallery item 24) picked from either tab and drawn from (453, 288) to (595, 398).
#include "QuestionFactory.h"
#include "ShapeDrawing.h"

namespace q3160 {
inline constexpr kit::ShapeRecipe kShape { 24, {.cursorPoint = {453, 288}, .start = {453, 288}, .target = {595, 398},
                                                .figure = kit::Shape::Ellipse, .shiftAtPress = false} };
}  // namespace q3160

class CTM3160 : public kit::ShapeQuestion<q3160::kShape> {};

REGISTER_QUESTION(CTM3160, 3160)

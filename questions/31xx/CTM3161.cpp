// Question 3161: an ellipse (gallery item 24) picked from either tab and drawn with Shift held at the press.
#include "QuestionFactory.h"
#include "ShapeDrawing.h"

namespace q3161 {
inline constexpr kit::ShapeRecipe kShape { 24, {.cursorPoint = {453, 288}, .start = {453, 288}, .target = {595, 398},
                                                .figure = kit::Shape::Ellipse, .shiftAtPress = true} };
}  // namespace q3161

class CTM3161 : public kit::ShapeQuestion<q3161::kShape> {};

REGISTER_QUESTION(CTM3161, 3161)

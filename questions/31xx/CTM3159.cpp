// Question 3159: a rectangle (gallery item 13) picked from either tab and drawn with Shift held at the press.
#include "QuestionFactory.h"
#include "ShapeDrawing.h"

namespace q3159 {
inline constexpr kit::ShapeRecipe kShape { 13, {.cursorPoint = {453, 288}, .start = {453, 288}, .target = {595, 398},
                                                .figure = kit::Shape::Rectangle, .shiftAtPress = true} };
}  // namespace q3159

class CTM3159 : public kit::ShapeQuestion<q3159::kShape> {};

REGISTER_QUESTION(CTM3159, 3159)

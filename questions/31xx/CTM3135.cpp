// Question 3135: a picture (35 x 36) dragged from x 584..614, y 164..200 onto x 381..578, y 177..486.
#include "QuestionFactory.h"
#include "Recipes.h"

namespace q3135 {
inline constexpr kit::DragRecipe kDrag { 1, {35, 36}, kit::range(584, 614, 164, 200), kit::range(381, 578, 177, 486) };
}  // namespace q3135

class CTM3135 : public kit::DragQuestion<q3135::kDrag> {};

REGISTER_QUESTION(CTM3135, 3135)

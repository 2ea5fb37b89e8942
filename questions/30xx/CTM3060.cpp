// Question 3060: a hot-spot click on frame 1, then on frame 2 the clip art (196 x 89) dragged from
// x 2..208, y 215..310 onto x 2..332, y 495..545.
#include "QuestionFactory.h"
#include "Recipes.h"

namespace q3060 {
inline constexpr kit::DragRecipe kDrag { 2, {196, 89}, kit::range(2, 208, 215, 310), kit::range(2, 332, 495, 545) };
}  // namespace q3060

class CTM3060 : public kit::DragQuestion<q3060::kDrag> {};

REGISTER_QUESTION(CTM3060, 3060)

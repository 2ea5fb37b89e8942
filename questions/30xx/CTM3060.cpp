// Question 3060: a hot-spot click on frame 1, then on frame 2 the clip art (196 x 89) dragged from
// x 2..208, y 215..310 onto the notes pane, x 2..998, y 495..560.
#include "QuestionFactory.h"
#include "Recipes.h"

namespace q3060 {
inline constexpr kit::DragRecipe kDrag { 2, {196, 89}, kit::range(2, 208, 215, 310), kit::range(2, 998, 495, 560) };
}  // namespace q3060

class CTM3060 : public kit::DragQuestion<q3060::kDrag> {};

REGISTER_QUESTION(CTM3060, 3060)

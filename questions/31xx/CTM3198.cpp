// Question 3198: a hot-spot click on frame 1, then on frame 2 the object (77 x 42) dragged from
// x 431..571, y 313..389 onto x 420..603, y 228..302.
#include "QuestionFactory.h"
#include "Recipes.h"

namespace q3198 {
inline constexpr kit::DragRecipe kDrag { 2, {77, 42}, kit::range(431, 571, 313, 389), kit::range(420, 603, 228, 302) };
}  // namespace q3198

class CTM3198 : public kit::DragQuestion<q3198::kDrag> {};

REGISTER_QUESTION(CTM3198, 3198)

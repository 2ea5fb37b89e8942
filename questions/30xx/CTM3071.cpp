// Question 3071: a hot spot, then the picture (384 x 186) dragged from x 395..782, y 239..430 and dropped
// on x 380..790, y 423..486.
#include "QuestionFactory.h"
#include "Recipes.h"

namespace q3071 {
inline constexpr kit::DragRecipe kDrag { 2, {384, 186}, kit::range(395, 782, 239, 430),
                                         kit::range(380, 790, 423, 486) };
}  // namespace q3071

class CTM3071 : public kit::DragQuestion<q3071::kDrag> {};

REGISTER_QUESTION(CTM3071, 3071)

// Question 3059: hot-spot clicks on frames 1 and 2, then on frame 3 the clip art (154 x 117) dragged from
// x 6..160, y 405..523 onto x 157..332, y 306..545.
#include "QuestionFactory.h"
#include "Recipes.h"

namespace q3059 {
// The source takes the whole row of clips; the demonstration takes hold of the globe the requirement names.
inline constexpr kit::DragRecipe kDrag { 3, {154, 117}, kit::range(6, 160, 405, 523), kit::range(157, 332, 306, 545), {42, 452} };
}  // namespace q3059

class CTM3059 : public kit::DragQuestion<q3059::kDrag> {};

REGISTER_QUESTION(CTM3059, 3059)

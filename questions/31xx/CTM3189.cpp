// Question 3189: the drawing selected, then item 5 of the drop-down bk_10_01 of SmartArt tab 10.
#include "QuestionFactory.h"
#include "SmartArtSteps.h"

using M = CMenu_PPT07Main;

namespace q3189 {
inline constexpr kit::SmartArtRecipe kItem { &M::BuildPanel_Smart_10, &M::BuildPanel_Smart_10_01, {10, 6827, 6800} };
}  // namespace q3189

class CTM3189 : public kit::SmartArtQuestion<q3189::kItem> {};

REGISTER_QUESTION(CTM3189, 3189)

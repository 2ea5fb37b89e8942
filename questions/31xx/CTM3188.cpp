// Question 3188: the drawing selected, then item 20 of the drop-down bk_11_20 of SmartArt tab 11.
#include "QuestionFactory.h"
#include "SmartArtSteps.h"

using M = CMenu_PPT07Main;

namespace q3188 {
inline constexpr kit::SmartArtRecipe kItem { &M::BuildPanel_Smart_11, &M::BuildPanel_Smart_11_20, {11, 7794, 6917} };
}  // namespace q3188

class CTM3188 : public kit::SmartArtQuestion<q3188::kItem> {};

REGISTER_QUESTION(CTM3188, 3188)

// Question 3187: the drawing selected, then item 12 of the drop-down bk_11_20 of SmartArt tab 11.
#include "QuestionFactory.h"
#include "SmartArtSteps.h"

using M = CMenu_PPT07Main;

namespace q3187 {
inline constexpr kit::SmartArtRecipe kItem { &M::BuildPanel_Smart_11, &M::BuildPanel_Smart_11_20, {11, 7786, 6917} };
}  // namespace q3187

class CTM3187 : public kit::SmartArtQuestion<q3187::kItem> {};

REGISTER_QUESTION(CTM3187, 3187)

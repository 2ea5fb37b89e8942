// Question 3199: the drawing selected, then item 49 of the 175-colour gallery that item 2 of SmartArt tab 11 opens.
#include "QuestionFactory.h"
#include "SmartArtSteps.h"

using M = CMenu_PPT07Main;

namespace q3199 {
inline constexpr kit::SmartArtRecipe kItem { &M::BuildPanel_Smart_11, &M::BuildPanel_Excel07Main_02_05_ForSmart_11_02,
                                            {11, 6971, 6899} };
}  // namespace q3199

class CTM3199 : public kit::SmartArtQuestion<q3199::kItem> {};

REGISTER_QUESTION(CTM3199, 3199)

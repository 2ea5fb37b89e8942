// Question 3118: SmartArt layout 18 from the conversion gallery bk_01_37, then a hot spot.
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

namespace q3118 {
inline constexpr kit::HomeItemRecipe kItem { 1, &CMenu_PPT07Main::BuildPanel_01_37, 252, 36, 1,
                                             kit::kDrawingToolsContext };
}  // namespace q3118

class CTM3118 : public kit::HomeItemQuestion<q3118::kItem> {};

REGISTER_QUESTION(CTM3118, 3118)

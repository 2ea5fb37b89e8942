// Question 3117: the text box chosen, then SmartArt layout 13 from the conversion gallery bk_01_37.
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

namespace q3117 {
inline constexpr kit::HomeItemRecipe kItem { 2, &CMenu_PPT07Main::BuildPanel_01_37, 247, 36, 0,
                                             kit::kDrawingToolsContext };
}  // namespace q3117

class CTM3117 : public kit::HomeItemQuestion<q3117::kItem> {};

REGISTER_QUESTION(CTM3117, 3117)

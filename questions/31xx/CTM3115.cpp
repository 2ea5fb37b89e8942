// Question 3115: the text box chosen, then two columns from drop-down bk_01_36.
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

namespace q3115 {
inline constexpr kit::HomeItemRecipe kItem { 2, &CMenu_PPT07Main::BuildPanel_01_36, 232, 35, 0,
                                             kit::kDrawingToolsContext };
}  // namespace q3115

class CTM3115 : public kit::HomeItemQuestion<q3115::kItem> {};

REGISTER_QUESTION(CTM3115, 3115)

// Question 3107: entry 2 of the text-alignment drop-down bk_01_30.
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

namespace q3107 {
inline constexpr kit::HomeItemRecipe kItem { 1, &CMenu_PPT07Main::BuildPanel_01_30, 228, 29, 0,
                                             kit::kDrawingToolsContext };
}  // namespace q3107

class CTM3107 : public kit::HomeItemQuestion<q3107::kItem> {};

REGISTER_QUESTION(CTM3107, 3107)

// Question 3226: the table chosen, then item 13 of table-tools tab 11.
#include "QuestionFactory.h"
#include "StepRecipes.h"

using namespace kit;
using M = CMenu_PPT07Main;

namespace q3226 {
inline constexpr SpotThenRibbon kStep {
    .context = 4,
    .shownPanel = 288,
    .tab = 11,
    .builders = {&M::BuildPanel_Table_11},
    .target = 10069,
    .blinking = {item(10069), tabButton(10)},
};
}  // namespace q3226

class CTM3226 : public CSpotThenRibbonQuestion<q3226::kStep> {};

REGISTER_QUESTION(CTM3226, 3226)

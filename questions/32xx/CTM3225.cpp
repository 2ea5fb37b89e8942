// Question 3225: the table chosen, then item 11 of table-tools tab 11.
#include "QuestionFactory.h"
#include "StepRecipes.h"

using namespace kit;
using M = CMenu_PPT07Main;

namespace q3225 {
inline constexpr SpotThenRibbon kStep {
    .context = 4,
    .shownPanel = 288,
    .tab = 11,
    .builders = {&M::BuildPanel_Table_11},
    .target = 10067,
    .blinking = {item(10067), tabButton(10)},
};
}  // namespace q3225

class CTM3225 : public CSpotThenRibbonQuestion<q3225::kStep> {};

REGISTER_QUESTION(CTM3225, 3225)

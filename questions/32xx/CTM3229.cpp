// Question 3229: the table chosen, then item 16 of table-tools tab 11.
#include "QuestionFactory.h"
#include "StepRecipes.h"

using namespace kit;
using M = CMenu_PPT07Main;

namespace q3229 {
inline constexpr SpotThenRibbon kStep {
    .context = 4,
    .shownPanel = 288,
    .tab = 11,
    .builders = {&M::BuildPanel_Table_11},
    .target = 10072,
    .blinking = {item(10072), tabButton(10)},
};
}  // namespace q3229

class CTM3229 : public CSpotThenRibbonQuestion<q3229::kStep> {};

REGISTER_QUESTION(CTM3229, 3229)

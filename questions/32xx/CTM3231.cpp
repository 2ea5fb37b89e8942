// Question 3231: the table chosen, then item 3 of drop-down bk_11_20 of table-tools tab 11.
#include "QuestionFactory.h"
#include "StepRecipes.h"

using namespace kit;
using M = CMenu_PPT07Main;

namespace q3231 {
inline constexpr SpotThenRibbon kStep {
    .context = 4,
    .shownPanel = 288,
    .tab = 11,
    .builders = {&M::BuildPanel_Table_11, &M::BuildPanel_Table_11_20},
    .target = 10092,
    .blinking = {item(10076), item(10092), tabButton(10)},
};
}  // namespace q3231

class CTM3231 : public CSpotThenRibbonQuestion<q3231::kStep> {};

REGISTER_QUESTION(CTM3231, 3231)

// Question 3213: the table chosen, then item 5 of the table-style gallery bk_10_26 of table-tools tab 10, or the
// same style where the gallery shows it again among the medium styles.
#include "QuestionFactory.h"
#include "StepRecipes.h"

using namespace kit;
using M = CMenu_PPT07Main;

namespace q3213 {
inline constexpr SpotThenRibbon kStep {
    .context = 4,
    .shownPanel = 260,
    .tab = 10,
    .builders = {&M::BuildPanel_Table_10, &M::BuildPanel_Table_10_26},
    .target = 10011,
    .blinking = {item(8665), item(10011), tabButton(9)},
    .sameChoice = 10043,  // 中度样式 2 - 强调 1 again, second in the medium styles' second row
};
}  // namespace q3213

class CTM3213 : public CSpotThenRibbonQuestion<q3213::kStep> {};

REGISTER_QUESTION(CTM3213, 3213)

// Question 3214: the table chosen, then item 57 of the table-style gallery bk_10_26 of table-tools tab 10
// (its slot is shared with tab 11's item 7; the gallery's builder runs last, so the slot holds the gallery's).
#include "QuestionFactory.h"
#include "StepRecipes.h"

using namespace kit;
using M = CMenu_PPT07Main;

namespace q3214 {
inline constexpr SpotThenRibbon kStep {
    .context = 4,
    .shownPanel = 260,
    .tab = 10,
    .builders = {&M::BuildPanel_Table_10, &M::BuildPanel_Table_10_26},
    .target = 10063,
    .blinking = {item(8665), item(10063), tabButton(9)},
};
}  // namespace q3214

class CTM3214 : public CSpotThenRibbonQuestion<q3214::kStep> {};

REGISTER_QUESTION(CTM3214, 3214)

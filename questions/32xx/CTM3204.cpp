// Question 3204: SmartArt-tools tab 11, item 10 of sub-menu bk_11_13_01, which item 13's drop-down
// opens on hover.
#include "QuestionFactory.h"
#include "StepRecipes.h"

using namespace kit;
using M = CMenu_PPT07Main;

namespace q3204 {
inline constexpr SpotThenRibbon kStep {
    .context = 6,
    .shownPanel = 224,
    .tab = 11,
    .builders = {&M::BuildPanel_Smart_11, &M::BuildPanel_Smart_11_13, &M::BuildPanel_Smart_11_13_01},
    .target = 7434,
    .blinking = {item(6910), item(7375), item(7434), tabButton(10)},
    .closeOn = CloseOn::Nowhere,
};
}  // namespace q3204

class CTM3204 : public CSpotThenRibbonQuestion<q3204::kStep> {};

REGISTER_QUESTION(CTM3204, 3204)

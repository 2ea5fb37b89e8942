// Question 3205: SmartArt-tools tab 11, item 5 of sub-menu bk_11_13_05, which item 13's drop-down
// opens on hover.
#include "QuestionFactory.h"
#include "StepRecipes.h"

using namespace kit;
using M = CMenu_PPT07Main;

namespace q3205 {
inline constexpr SpotThenRibbon kStep {
    .context = 6,
    .shownPanel = 224,
    .tab = 11,
    .builders = {&M::BuildPanel_Smart_11, &M::BuildPanel_Smart_11_13, &M::BuildPanel_Smart_11_13_05},
    .target = 7629,
    .blinking = {item(6910), item(7379), item(7629), tabButton(10)},
};
}  // namespace q3205

class CTM3205 : public CSpotThenRibbonQuestion<q3205::kStep> {};

REGISTER_QUESTION(CTM3205, 3205)

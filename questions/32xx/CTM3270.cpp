// Question 3270: item 15 of the theme gallery of tab 3.
#include "ChartToolFrames.h"
#include "QuestionFactory.h"

namespace q3270 {
using namespace chart;
using kit::item;
using kit::tabButton;
// The gallery's ids follow on from 1339, so item 15 is 1354. Item 1272, which blinks first, is the
// panel's 18th, matching BuildPanel_03_18 (1254 + 18).
inline constexpr StepsRecipe kSteps {
    .chartFirst = false,
    .count = 1,
    .steps = {{{.context = 0, .builders = {&M::BuildPanel_03, &M::BuildPanel_03_18, &M::BuildPanel_02}, .shownPanel = kTab3Panel, .tab = 3, .target = 1354,
      .blinking = {item(1272), item(1354), tabButton(2), kNoButton}}}},
};
}  // namespace q3270

class CTM3270 : public chart::StepsQuestion<q3270::kSteps> {};

REGISTER_QUESTION(CTM3270, 3270)

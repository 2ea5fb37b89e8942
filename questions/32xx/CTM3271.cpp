// Question 3271: item 9 of the theme-colours drop-down of tab 3.
#include "ChartToolFrames.h"
#include "QuestionFactory.h"

namespace q3271 {
using namespace chart;
using kit::item;
using kit::tabButton;
// The drop-down's ids follow on from 1274, so item 9 is 1283. Tab buttons count from 0 and tabs
// from 1, which is why tab 3 goes with tabButton(2).
inline constexpr StepsRecipe kSteps {
    .chartFirst = false,
    .count = 1,
    .steps = {{{.context = 0, .builders = {&M::BuildPanel_03, &M::BuildPanel_03_12, &M::BuildPanel_02}, .shownPanel = kTab3Panel, .tab = 3, .target = 1283,
      .blinking = {item(1266), item(1283), tabButton(2), kNoButton}}}},
};
}  // namespace q3271

class CTM3271 : public chart::StepsQuestion<q3271::kSteps> {};

REGISTER_QUESTION(CTM3271, 3271)

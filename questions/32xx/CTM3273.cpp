// Question 3273: item 4 of the theme-effects drop-down of tab 3.
#include "ChartToolFrames.h"
#include "QuestionFactory.h"

namespace q3273 {
using namespace chart;
using kit::item;
using kit::tabButton;
// Item 4 is 1309 because the effects ids follow on from 1305. The builder suffix 14 and the button
// 1268 belong together (1254 + 14) and must be changed as a pair.
inline constexpr StepsRecipe kSteps {
    .chartFirst = false,
    .count = 1,
    .steps = {{{.context = 0, .builders = {&M::BuildPanel_03, &M::BuildPanel_03_14, &M::BuildPanel_02}, .shownPanel = kTab3Panel, .tab = 3, .target = 1309,
      .blinking = {item(1268), item(1309), tabButton(2), kNoButton}}}},
};
}  // namespace q3273

class CTM3273 : public chart::StepsQuestion<q3273::kSteps> {};

REGISTER_QUESTION(CTM3273, 3273)

// Question 3257: the chart selected, then two items of the axis sub-menus of chart-tools tab 11, each frame with
// a ribbon of its own.
#include "ChartToolFrames.h"
#include "QuestionFactory.h"

namespace q3257 {
using namespace chart;
using kit::item;
using kit::tabButton;
inline constexpr StepsRecipe kSteps {
    .chartFirst = true,
    .count = 2,
    .steps = {{{.context = kChartContext, .builders = {&M::BuildPanel_Tubiao_11, &M::BuildPanel_Tubiao_11_12, &M::BuildPanel_Tubiao_11_12_01}, .shownPanel = kTab11Panel, .tab = 11, .target = 2993,
      .blinking = {item(2845), item(2987), item(2993), tabButton(10)}},
     {.context = kChartContext, .builders = {&M::BuildPanel_Tubiao_11, &M::BuildPanel_Tubiao_11_12, &M::BuildPanel_Tubiao_11_12_02}, .shownPanel = kTab11Panel, .tab = 11, .target = 3000,
      .blinking = {item(2845), item(2988), item(3000), tabButton(10)}}}},
};
}  // namespace q3257

class CTM3257 : public chart::StepsQuestion<q3257::kSteps> {};

REGISTER_QUESTION(CTM3257, 3257)

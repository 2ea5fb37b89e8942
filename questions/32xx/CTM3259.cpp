// Question 3259: the chart selected, then item 4 of the first gridline sub-menu of chart-tools tab 11.
#include "ChartToolFrames.h"
#include "QuestionFactory.h"

namespace q3259 {
using namespace chart;
using kit::item;
using kit::tabButton;
inline constexpr StepsRecipe kSteps {
    .chartFirst = true,
    .count = 1,
    .steps = {{{.context = kChartContext, .builders = {&M::BuildPanel_Tubiao_11, &M::BuildPanel_Tubiao_11_13, &M::BuildPanel_Tubiao_11_13_01}, .shownPanel = kTab11Panel, .tab = 11, .target = 3013,
      .blinking = {item(2846), item(3007), item(3013), tabButton(10)}}}},
};
}  // namespace q3259

class CTM3259 : public chart::StepsQuestion<q3259::kSteps> {};

REGISTER_QUESTION(CTM3259, 3259)

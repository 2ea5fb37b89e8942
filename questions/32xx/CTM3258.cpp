// Question 3258: the chart selected, then item 4 of the third axis sub-menu of chart-tools tab 11.
#include "ChartToolFrames.h"
#include "QuestionFactory.h"

namespace q3258 {
using namespace chart;
using kit::item;
using kit::tabButton;
inline constexpr StepsRecipe kSteps {
    .chartFirst = true,
    .count = 1,
    .steps = {{{.context = kChartContext, .builders = {&M::BuildPanel_Tubiao_11, &M::BuildPanel_Tubiao_11_12, &M::BuildPanel_Tubiao_11_12_03}, .shownPanel = kTab11Panel, .tab = 11, .target = 3005,
      .blinking = {item(2845), item(2989), item(3005), tabButton(10)}}}},
};
}  // namespace q3258

class CTM3258 : public chart::StepsQuestion<q3258::kSteps> {};

REGISTER_QUESTION(CTM3258, 3258)

// Question 3254: the chart selected, then item 5 of the legend drop-down of chart-tools tab 11.
#include "ChartToolFrames.h"
#include "QuestionFactory.h"

namespace q3254 {
using namespace chart;
using kit::item;
using kit::tabButton;
inline constexpr StepsRecipe kSteps {
    .chartFirst = true,
    .count = 1,
    .steps = {{{.context = kChartContext, .builders = {&M::BuildPanel_Tubiao_11, &M::BuildPanel_Tubiao_11_09}, .shownPanel = kTab11Panel, .tab = 11, .target = 2973,
      .blinking = {item(2842), item(2973), tabButton(10), kNoButton}}}},
};
}  // namespace q3254

class CTM3254 : public chart::StepsQuestion<q3254::kSteps> {};

REGISTER_QUESTION(CTM3254, 3254)

// Question 3255: the chart selected, then item 5 of the data-label drop-down of chart-tools tab 11.
#include "ChartToolFrames.h"
#include "QuestionFactory.h"

namespace q3255 {
using namespace chart;
using kit::item;
using kit::tabButton;
inline constexpr StepsRecipe kSteps {
    .chartFirst = true,
    .count = 1,
    .steps = {{{.context = kChartContext, .builders = {&M::BuildPanel_Tubiao_11, &M::BuildPanel_Tubiao_11_10}, .shownPanel = kTab11Panel, .tab = 11, .target = 2981,
      .blinking = {item(2843), item(2981), tabButton(10), kNoButton}}}},
};
}  // namespace q3255

class CTM3255 : public chart::StepsQuestion<q3255::kSteps> {};

REGISTER_QUESTION(CTM3255, 3255)

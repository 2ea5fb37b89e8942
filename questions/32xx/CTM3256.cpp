// Question 3256: the chart selected, then item 3 of the data-table drop-down of chart-tools tab 11.
#include "ChartToolFrames.h"
#include "QuestionFactory.h"

namespace q3256 {
using namespace chart;
using kit::item;
using kit::tabButton;
inline constexpr StepsRecipe kSteps {
    .chartFirst = true,
    .count = 1,
    .steps = {{{.context = kChartContext, .builders = {&M::BuildPanel_Tubiao_11, &M::BuildPanel_Tubiao_11_11}, .shownPanel = kTab11Panel, .tab = 11, .target = 2985,
      .blinking = {item(2844), item(2985), tabButton(10), kNoButton}}}},
};
}  // namespace q3256

class CTM3256 : public chart::StepsQuestion<q3256::kSteps> {};

REGISTER_QUESTION(CTM3256, 3256)

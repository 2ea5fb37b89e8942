// Question 3260: the chart selected, then items of the second and third gridline sub-menus of chart-tools tab 11,
// each frame with a ribbon of its own.
#include "ChartToolFrames.h"
#include "QuestionFactory.h"

namespace q3260 {
using namespace chart;
using kit::item;
using kit::tabButton;
inline constexpr StepsRecipe kSteps {
    .chartFirst = true,
    .count = 2,
    .steps = {{{.context = kChartContext, .builders = {&M::BuildPanel_Tubiao_11, &M::BuildPanel_Tubiao_11_13, &M::BuildPanel_Tubiao_11_13_02}, .shownPanel = kTab11Panel, .tab = 11, .target = 3016,
      .blinking = {item(2846), item(3008), item(3016), tabButton(10)}},
     {.context = kChartContext, .builders = {&M::BuildPanel_Tubiao_11, &M::BuildPanel_Tubiao_11_13, &M::BuildPanel_Tubiao_11_13_03}, .shownPanel = kTab11Panel, .tab = 11, .target = 3022,
      .blinking = {tabButton(10), item(2846), item(3009), item(3022)}}}},
};
}  // namespace q3260

class CTM3260 : public chart::StepsQuestion<q3260::kSteps> {};

REGISTER_QUESTION(CTM3260, 3260)

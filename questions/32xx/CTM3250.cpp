// Question 3250: the chart selected, then cell 24 (row 3, column 8) of the chart-tools style gallery.
#include "ChartToolFrames.h"
#include "QuestionFactory.h"

namespace q3250 {
using namespace chart;
using kit::item;
using kit::tabButton;
inline constexpr StepsRecipe kSteps {
    .chartFirst = true,
    .count = 1,
    .steps = {{{.context = kChartContext, .builders = {&M::BuildPanel_Tubiao_10, &M::BuildPanel_Tubiao_10_18}, .shownPanel = kTab10Panel, .tab = 10, .target = 2809,
      .blinking = {item(2773), item(2809), tabButton(9), kNoButton}}}},
};
}  // namespace q3250

class CTM3250 : public chart::StepsQuestion<q3250::kSteps> {};

REGISTER_QUESTION(CTM3250, 3250)

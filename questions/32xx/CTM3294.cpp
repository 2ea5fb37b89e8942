// Question 3294: item 10 of the slide master's drop-down bk_10_10, built before the tab panel.
#include "ChartToolFrames.h"
#include "QuestionFactory.h"

namespace q3294 {
using namespace chart;
using kit::item;
using kit::tabButton;
inline constexpr StepsRecipe kSteps {
    .chartFirst = false,
    .count = 1,
    .steps = {{{.context = 8, .builders = {&M::BuildPanel_Muban_10_10, &M::BuildPanel_Muban_10}, .shownPanel = kMasterPanel, .tab = 2, .target = 10155,
      .blinking = {item(10155), item(10126), tabButton(9), kNoButton}}}},
};
}  // namespace q3294

class CTM3294 : public chart::StepsQuestion<q3294::kSteps> {};

REGISTER_QUESTION(CTM3294, 3294)

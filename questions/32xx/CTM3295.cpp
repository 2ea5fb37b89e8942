// Question 3295: item 14 of the slide master's drop-down bk_10_11, built before the tab panel.
#include "ChartToolFrames.h"
#include "QuestionFactory.h"

namespace q3295 {
using namespace chart;
using kit::item;
using kit::tabButton;
inline constexpr StepsRecipe kSteps {
    .chartFirst = false,
    .count = 1,
    .steps = {{{.context = 8, .builders = {&M::BuildPanel_Muban_10_11, &M::BuildPanel_Muban_10}, .shownPanel = kMasterPanel, .tab = 2, .target = 10179,
      .blinking = {item(10179), item(10127), tabButton(9), kNoButton}}}},
};
}  // namespace q3295

class CTM3295 : public chart::StepsQuestion<q3295::kSteps> {};

REGISTER_QUESTION(CTM3295, 3295)

// Question 3296: item 1 of the slide master's drop-down bk_10_12, built after the tab panel.
#include "ChartToolFrames.h"
#include "QuestionFactory.h"

namespace q3296 {
using namespace chart;
using kit::item;
using kit::tabButton;
inline constexpr StepsRecipe kSteps {
    .chartFirst = false,
    .count = 1,
    .steps = {{{.context = 8, .builders = {&M::BuildPanel_Muban_10, &M::BuildPanel_Muban_10_12}, .shownPanel = kMasterPanel, .tab = 2, .target = 10189,
      .blinking = {item(10128), item(10189), tabButton(9), kNoButton}}}},
};
}  // namespace q3296

class CTM3296 : public chart::StepsQuestion<q3296::kSteps> {};

REGISTER_QUESTION(CTM3296, 3296)

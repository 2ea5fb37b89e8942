// Question 3289: item 1 of the slide master's tab.
#include "ChartToolFrames.h"
#include "QuestionFactory.h"

namespace q3289 {
using namespace chart;
using kit::item;
using kit::tabButton;
// A single row describes frame 1; because count is 1, StepsQuestion takes the LastStored getter
// style and never reads the second, default-filled entry of the steps array.
inline constexpr StepsRecipe kSteps {
    .chartFirst = false,
    .count = 1,
    .steps = {{{.context = 8, .builders = {&M::BuildPanel_Muban_10}, .shownPanel = kMasterPanel, .tab = 2, .target = 10117,
      .blinking = {item(10117), tabButton(9), kNoButton, kNoButton}}}},
};
}  // namespace q3289

class CTM3289 : public chart::StepsQuestion<q3289::kSteps> {};

REGISTER_QUESTION(CTM3289, 3289)

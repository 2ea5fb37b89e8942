// Question 3292: items 8 and 9 of the slide master's tab, each frame with a ribbon of its own.
#include "ChartToolFrames.h"
#include "QuestionFactory.h"

namespace q3292 {
using namespace chart;
using kit::item;
using kit::tabButton;
inline constexpr StepsRecipe kSteps {
    .chartFirst = false,
    .count = 2,
    .steps = {{{.context = 8, .builders = {&M::BuildPanel_Muban_10}, .shownPanel = kMasterPanel, .tab = 2, .target = 10124,
      .blinking = {item(10124), tabButton(9), kNoButton, kNoButton}},
     {.context = 8, .builders = {&M::BuildPanel_Muban_10}, .shownPanel = kMasterPanel, .tab = 2, .target = 10125,
      .blinking = {item(10125), tabButton(9), kNoButton, kNoButton}}}},
};
}  // namespace q3292

class CTM3292 : public chart::StepsQuestion<q3292::kSteps> {};

REGISTER_QUESTION(CTM3292, 3292)

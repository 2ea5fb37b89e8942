// Question 3286: item 5 of view tab 7 (the slide master).
#include "ChartToolFrames.h"
#include "QuestionFactory.h"

namespace q3286 {
using namespace chart;
using kit::item;
using kit::tabButton;
// The single step opens the ribbon on tab 2 although its target 1510 belongs to tab 7, so both
// panels are built and tabButton(6) blinks after the item.
inline constexpr StepsRecipe kSteps {
    .chartFirst = false,
    .count = 1,
    .steps = {{{.context = 0, .builders = {&M::BuildPanel_07, &M::BuildPanel_02}, .shownPanel = kTab2Panel, .tab = 2, .target = 1510,
      .blinking = {item(1510), tabButton(6), kNoButton, kNoButton}}}},
};
}  // namespace q3286

class CTM3286 : public chart::StepsQuestion<q3286::kSteps> {};

REGISTER_QUESTION(CTM3286, 3286)

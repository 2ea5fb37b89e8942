// Question 3269: item 6 of tab panel 3.
#include "ChartToolFrames.h"
#include "QuestionFactory.h"

namespace q3269 {
using namespace chart;
using kit::item;
using kit::tabButton;
// The target sits on the panel itself, so one builder is enough and no drop-down button blinks
// before it; kNoButton fills the two spare places of the four.
inline constexpr StepsRecipe kSteps {
    .chartFirst = false,
    .count = 1,
    .steps = {{{.context = 0, .builders = {&M::BuildPanel_03}, .shownPanel = kTab3Panel, .tab = 3, .target = 1260,
      .blinking = {item(1260), tabButton(2), kNoButton, kNoButton}}}},
};
}  // namespace q3269

class CTM3269 : public chart::StepsQuestion<q3269::kSteps> {};

REGISTER_QUESTION(CTM3269, 3269)

// Question 3279: item 10 of the background-styles drop-down of tab 3.
#include "ChartToolFrames.h"
#include "QuestionFactory.h"

namespace q3279 {
using namespace chart;
using kit::item;
using kit::tabButton;
// One table row drives the question: with chartFirst false, StepsQuestion maps frame 1 to row 0 (1
// - 1) and builds no ribbon for a frame past count.
inline constexpr StepsRecipe kSteps {
    .chartFirst = false,
    .count = 1,
    .steps = {{{.context = 0, .builders = {&M::BuildPanel_03, &M::BuildPanel_03_15}, .shownPanel = kTab3Panel, .tab = 3, .target = 1335,
      .blinking = {item(1269), item(1335), tabButton(2), kNoButton}}}},
};
}  // namespace q3279

class CTM3279 : public chart::StepsQuestion<q3279::kSteps> {};

REGISTER_QUESTION(CTM3279, 3279)

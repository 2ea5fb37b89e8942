// Question 3287: item 6 of view tab 7 (the handout master), then the last item of the handout master's tab,
// each frame with a ribbon of its own.
#include "ChartToolFrames.h"
#include "QuestionFactory.h"

namespace q3287 {
using namespace chart;
using kit::item;
using kit::tabButton;
inline constexpr StepsRecipe kSteps {
    .chartFirst = false,
    .count = 2,
    .steps = {{{.context = 0, .builders = {&M::BuildPanel_07, &M::BuildPanel_02}, .shownPanel = kTab2Panel, .tab = 2, .target = 1511,
      .blinking = {item(1511), tabButton(6), kNoButton, kNoButton}},
     {.context = 9, .builders = {&M::BuildPanel_MubanJy_10}, .shownPanel = kHandoutPanel, .tab = 2, .target = 10248,
      .blinking = {item(10248), tabButton(9), kNoButton, kNoButton}}}},
};
}  // namespace q3287

class CTM3287 : public chart::StepsQuestion<q3287::kSteps> {};

REGISTER_QUESTION(CTM3287, 3287)

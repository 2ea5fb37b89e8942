// Question 3281: item 9 of the background-styles drop-down, then item 16 of tab panel 3, each frame with a ribbon
// of its own.
#include "ChartToolFrames.h"
#include "QuestionFactory.h"

namespace q3281 {
using namespace chart;
using kit::item;
using kit::tabButton;
inline constexpr StepsRecipe kSteps {
    .chartFirst = false,
    .count = 2,
    .steps = {{{.context = 0, .builders = {&M::BuildPanel_03, &M::BuildPanel_03_15}, .shownPanel = kTab3Panel, .tab = 3, .target = 1334,
      .blinking = {item(1269), item(1334), tabButton(2), kNoButton}},
     {.context = 0, .builders = {&M::BuildPanel_03}, .shownPanel = kTab3Panel, .tab = 3, .target = 1270,
      .blinking = {item(1270), tabButton(2), kNoButton, kNoButton}}}},
};
}  // namespace q3281

class CTM3281 : public chart::StepsQuestion<q3281::kSteps> {};

REGISTER_QUESTION(CTM3281, 3281)

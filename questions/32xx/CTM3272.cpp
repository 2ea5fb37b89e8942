// Question 3272: item 12 of the theme-colours drop-down, then item 4 of the theme-fonts drop-down of tab 3, each
// frame with a ribbon of its own.
#include "ChartToolFrames.h"
#include "QuestionFactory.h"

namespace q3272 {
using namespace chart;
using kit::item;
using kit::tabButton;
inline constexpr StepsRecipe kSteps {
    .chartFirst = false,
    .count = 2,
    .steps = {{{.context = 0, .builders = {&M::BuildPanel_03, &M::BuildPanel_03_12, &M::BuildPanel_02}, .shownPanel = kTab3Panel, .tab = 3, .target = 1286,
      .blinking = {item(1266), item(1286), tabButton(2), kNoButton}},
     {.context = 0, .builders = {&M::BuildPanel_03, &M::BuildPanel_03_13, &M::BuildPanel_02}, .shownPanel = kTab3Panel, .tab = 3, .target = 1301,
      .blinking = {item(1267), item(1301), tabButton(2), kNoButton}}}},
};
}  // namespace q3272

class CTM3272 : public chart::StepsQuestion<q3272::kSteps> {};

REGISTER_QUESTION(CTM3272, 3272)

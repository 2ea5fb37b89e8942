// Question 3300: item 1 of drop-down bk_10_03, then item 2 of drop-down bk_10_04 of the handout master's tab, each
// frame with a ribbon of its own.
#include "../32xx/ChartToolFrames.h"
#include "QuestionFactory.h"

namespace q3300 {
using namespace chart;
using kit::item;
using kit::tabButton;
inline constexpr StepsRecipe kSteps {
    .chartFirst = false,
    .count = 2,
    .steps = {{{.context = 9, .builders = {&M::BuildPanel_MubanJy_10_03, &M::BuildPanel_MubanJy_10}, .shownPanel = kHandoutPanel, .tab = 2, .target = 10251,
      .blinking = {item(10235), item(10251), tabButton(9), kNoButton}},
     {.context = 9, .builders = {&M::BuildPanel_MubanJy_10_04, &M::BuildPanel_MubanJy_10}, .shownPanel = kHandoutPanel, .tab = 2, .target = 10254,
      .blinking = {item(10236), item(10254), tabButton(9), kNoButton}}}},
};
}  // namespace q3300

class CTM3300 : public chart::StepsQuestion<q3300::kSteps> {};

REGISTER_QUESTION(CTM3300, 3300)

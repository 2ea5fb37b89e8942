// Question 3239: tab-2 item btn_02_07, two spots of the dialog, btn_set, then btn_ok; every other OK or
// Cancel goes back to frame 1.
#include "QuestionFactory.h"
#include "StepRecipes.h"

namespace q3239 {
inline constexpr kit::ChartDialog kDialog {.spots = 2, .set = true};
}  // namespace q3239

class CTM3239 : public CChartDialogQuestion<q3239::kDialog> {};

REGISTER_QUESTION(CTM3239, 3239)

// Question 3238: tab-2 item btn_02_07, two spots of the dialog, then btn_ok; every other OK or Cancel goes
// back to frame 1.
#include "QuestionFactory.h"
#include "StepRecipes.h"

namespace q3238 {
inline constexpr kit::ChartDialog kDialog {.spots = 2};
}  // namespace q3238

class CTM3238 : public CChartDialogQuestion<q3238::kDialog> {};

REGISTER_QUESTION(CTM3238, 3238)

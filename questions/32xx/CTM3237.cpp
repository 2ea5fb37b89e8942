// Question 3237: tab-2 item btn_02_07, two spots of the dialog, then btn_ok; every other OK or Cancel goes
// back to frame 1.
#include "QuestionFactory.h"
#include "StepRecipes.h"

namespace q3237 {
inline constexpr kit::ChartDialog kDialog {.spots = 2};
}  // namespace q3237

class CTM3237 : public CChartDialogQuestion<q3237::kDialog> {};

REGISTER_QUESTION(CTM3237, 3237)

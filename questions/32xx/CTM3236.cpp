// Question 3236: tab-2 item btn_02_07, a spot of the dialog, then btn_ok; every other OK or Cancel goes back
// to frame 1.
#include "QuestionFactory.h"
#include "StepRecipes.h"

namespace q3236 {
inline constexpr kit::ChartDialog kDialog {.spots = 1};
}  // namespace q3236

class CTM3236 : public CChartDialogQuestion<q3236::kDialog> {};

REGISTER_QUESTION(CTM3236, 3236)

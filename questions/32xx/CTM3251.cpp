// Question 3251: the chart selected, then chart-tools item 1 or item 6 of the chart's context menu, a
// dialog page's hot spot and OK.
#include "ChartToolFrames.h"
#include "QuestionFactory.h"

namespace q3251 {
inline constexpr chart::ChartTypeDialog kDialog { kit::range(452, 738, 233, 430), 1 };
}  // namespace q3251

class CTM3251 : public chart::ChartTypeQuestion<q3251::kDialog> {};

REGISTER_QUESTION(CTM3251, 3251)

// Question 3252: the chart selected, then chart-tools item 1 or item 6 of the chart's context menu, two
// dialog pages' hot spots and OK.
#include "ChartToolFrames.h"
#include "QuestionFactory.h"

namespace q3252 {
inline constexpr chart::ChartTypeDialog kDialog { kit::range(447, 740, 234, 430), 2 };
}  // namespace q3252

class CTM3252 : public chart::ChartTypeQuestion<q3252::kDialog> {};

REGISTER_QUESTION(CTM3252, 3252)

// Question 3284: page setup from tab panel 3: the size "全屏显示(16:10)", then the first orientation radio
// button and OK.
#include "ChartToolFrames.h"
#include "QuestionFactory.h"

namespace q3284 {
inline constexpr chart::PageSetup kPage { .sizeEntry = 2, .firstRadio = CRect(438, 299, 450, 312),
                                          .secondRadio = CRect(438, 317, 450, 330) };
}  // namespace q3284

class CTM3284 : public chart::PageSetupQuestion<q3284::kPage> {};

REGISTER_QUESTION(CTM3284, 3284)

// Question 3285: page setup from tab panel 3: the size "信纸(8.5*11 英寸)", then the first orientation radio
// button with slides numbered from 5, and OK.
#include "ChartToolFrames.h"
#include "QuestionFactory.h"

namespace q3285 {
inline constexpr chart::PageSetup kPage { .sizeEntry = 3, .firstRadio = CRect(438, 239, 450, 253),
                                          .secondRadio = CRect(438, 257, 450, 271),
                                          .numberBox = CRect(178, 329, 217, 343), .number = "5" };
}  // namespace q3285

class CTM3285 : public chart::PageSetupQuestion<q3285::kPage> {};

REGISTER_QUESTION(CTM3285, 3285)

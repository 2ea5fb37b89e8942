// Question 3220: a row inserted above, by item 3 of the table menu's sub-menu 10 or by item 4 of
// table-tools tab 11.
#include "QuestionFactory.h"
#include "StepRecipes.h"

using namespace kit;

namespace q3220 {
inline constexpr TableMenuFrame kMenuFrame {
    .trigger = range(414, 786, 309, 347),
    .submenu10Item = 3, .ribbonItem = 10060,
};
}  // namespace q3220

class CTM3220 : public CTableMenuQuestion<q3220::kMenuFrame> {};

REGISTER_QUESTION(CTM3220, 3220)

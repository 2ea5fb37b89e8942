// Question 3219: a column inserted on the left, by item 1 of the table menu's sub-menu 10 or by item 6 of
// table-tools tab 11.
#include "QuestionFactory.h"
#include "StepRecipes.h"

using namespace kit;

namespace q3219 {
inline constexpr TableMenuFrame kMenuFrame {
    .trigger = range(600, 692, 270, 426),
    .submenu10Item = 1, .ribbonItem = 10062,
};
}  // namespace q3219

class CTM3219 : public CTableMenuQuestion<q3219::kMenuFrame> {};

REGISTER_QUESTION(CTM3219, 3219)

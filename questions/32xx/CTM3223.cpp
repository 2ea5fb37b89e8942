// Question 3223: the selected cells merged, by item 13 of the table menu or by item 8 of table-tools tab 11
// (the menu frame is frame 1).
#include "QuestionFactory.h"
#include "StepRecipes.h"

using namespace kit;

namespace q3223 {
inline constexpr TableMenuFrame kMenuFrame {
    .trigger = range(411, 600, 308, 387),
    .mainItem = 13, .ribbonItem = 10064,
};
}  // namespace q3223

class CTM3223 : public CTableMenuQuestion<q3223::kMenuFrame, 1> {};

REGISTER_QUESTION(CTM3223, 3223)

// Question 3217: the table's column selected, either by a press inside it and item 2 of drop-down bk_11_01 of
// table-tools tab 11, or by a selection rectangle dragged across it (which skips the ribbon frame).
#include "QuestionFactory.h"
#include "StepRecipes.h"

using namespace kit;

namespace q3217 {
inline constexpr PressOrSelect kSelection {
    .anchor = {508, 271},
    .target = {600, 428},
    .press = range(508, 601, 271, 429),
    .item = 10086,
    .start = {484, 290},
};
}  // namespace q3217

class CTM3217 : public CPressOrSelectQuestion<q3217::kSelection> {};

REGISTER_QUESTION(CTM3217, 3217)

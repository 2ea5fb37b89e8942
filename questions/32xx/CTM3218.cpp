// Question 3218: the table's row selected, either by a press inside it and item 3 of drop-down bk_11_01 of
// table-tools tab 11, or by a selection rectangle dragged across it (which skips the ribbon frame).
#include "QuestionFactory.h"
#include "StepRecipes.h"

using namespace kit;

namespace q3218 {
inline constexpr PressOrSelect kSelection {
    .anchor = {414, 389},
    .target = {786, 426},
    .press = range(413, 787, 387, 429),
    .item = 10087,
    .start = {430, 372},
};
}  // namespace q3218

class CTM3218 : public CPressOrSelectQuestion<q3218::kSelection> {};

REGISTER_QUESTION(CTM3218, 3218)

// Question 3184: the drawing selected, then "审计主体", "审计客体" and "审计标准" typed into three of its
// shapes, each confirmed by a press beside its box.
#include "QuestionFactory.h"
#include "TextBoxes.h"

namespace q3184 {
inline constexpr kit::TextBoxStep kSteps[] {
    {{541, 243, 690, 290}, kit::range(540, 700, 305, 360), "审计主体"},
    {{541, 308, 690, 357}, kit::range(535, 700, 370, 424), "审计客体"},
    {{541, 373, 690, 420}, kit::range(168, 1020, 163, 500), "审计标准"},
};
}  // namespace q3184

class CTM3184 : public kit::TextBoxQuestion<3, q3184::kSteps> {};

REGISTER_QUESTION(CTM3184, 3184)

// Question 3185: the drawing selected, then "经济监督", "经济鉴证" and "经济评价" typed into three of its
// shapes, each confirmed by a press beside its box.
#include "QuestionFactory.h"
#include "TextBoxes.h"

namespace q3185 {
inline constexpr kit::TextBoxStep kSteps[] {
    {{552, 267, 646, 313}, kit::range(494, 602, 352, 402), "经济监督"},
    {{506, 343, 593, 400}, kit::range(607, 690, 350, 396), "经济鉴证"},
    {{590, 353, 673, 402}, kit::range(168, 1020, 310, 500), "经济评价"},
};
}  // namespace q3185

class CTM3185 : public kit::TextBoxQuestion<3, q3185::kSteps> {};

REGISTER_QUESTION(CTM3185, 3185)

// Question 3186: the drawing selected, then "审计方法", "检查", "方法用途" and "控制测试" typed into four of
// its shapes, each confirmed by a press beside its box.
#include "QuestionFactory.h"
#include "TextBoxes.h"

namespace q3186 {
inline constexpr kit::TextBoxStep kSteps[] {
    {{242, 269, 437, 289}, kit::range(209, 440, 290, 317), "审计方法"},
    {{268, 293, 437, 311}, kit::range(207, 440, 315, 339), "检查"},
    {{242, 316, 438, 337}, kit::range(207, 440, 342, 368), "方法用途"},
    {{268, 340, 438, 360}, kit::range(168, 1020, 163, 500), "控制测试"},
};
}  // namespace q3186

class CTM3186 : public kit::TextBoxQuestion<4, q3186::kSteps> {};

REGISTER_QUESTION(CTM3186, 3186)

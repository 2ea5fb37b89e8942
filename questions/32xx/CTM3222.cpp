// Question 3222: the column deleted, by item 12 of the table menu or by item 1 of drop-down bk_11_03 of
// table-tools tab 11.
#include "QuestionFactory.h"
#include "StepRecipes.h"

using namespace kit;

namespace q3222 {
inline constexpr TableMenuFrame kMenuFrame {
    .trigger = range(507, 600, 272, 429),
    .mainItem = 12, .dropDown03 = true, .ribbonItem = 10088, .ribbonOpener = 10059,
};
}  // namespace q3222

class CTM3222 : public CTableMenuQuestion<q3222::kMenuFrame> {};

REGISTER_QUESTION(CTM3222, 3222)

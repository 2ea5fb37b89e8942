// Question 3221: the row deleted, by item 11 of the table menu or by item 2 of drop-down bk_11_03 of
// table-tools tab 11.
#include "QuestionFactory.h"
#include "StepRecipes.h"

using namespace kit;

namespace q3221 {
inline constexpr TableMenuFrame kMenuFrame {
    .trigger = range(412, 786, 268, 311),
    .mainItem = 11, .dropDown03 = true, .ribbonItem = 10089, .ribbonOpener = 10059,
};
}  // namespace q3221

class CTM3221 : public CTableMenuQuestion<q3221::kMenuFrame> {};

REGISTER_QUESTION(CTM3221, 3221)

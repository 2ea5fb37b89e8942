// Question 3173: the picture selected, then item 1 of bk_01_40 or item 1 of the picture menu's sub-menu bk_tupian_06.
#include "PictureMenu.h"
#include "QuestionFactory.h"

namespace q3173 {
inline constexpr kit::PictureMenuRecipe kPicture { 2, 425, kit::range(426, 627, 229, 385), {6, 0} };
}  // namespace q3173

class CTM3173 : public kit::PictureMenuQuestion<q3173::kPicture> {};

REGISTER_QUESTION(CTM3173, 3173)

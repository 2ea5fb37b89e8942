// Question 3171: the picture selected, then item 3 of bk_01_40 or item 2 of the picture menu's sub-menu bk_tupian_06.
#include "PictureMenu.h"
#include "QuestionFactory.h"

namespace q3171 {
inline constexpr kit::PictureMenuRecipe kPicture { 2, 427, kit::range(492, 595, 285, 404), {6, 1} };
}  // namespace q3171

class CTM3171 : public kit::PictureMenuQuestion<q3171::kPicture> {};

REGISTER_QUESTION(CTM3171, 3171)

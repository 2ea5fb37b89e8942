// Question 3172: the picture selected, then item 2 of bk_01_40 or item 1 of the picture menu's sub-menu bk_tupian_07.
#include "PictureMenu.h"
#include "QuestionFactory.h"

namespace q3172 {
inline constexpr kit::PictureMenuRecipe kPicture { 2, 426, kit::range(458, 586, 346, 423), {7, 0} };
}  // namespace q3172

class CTM3172 : public kit::PictureMenuQuestion<q3172::kPicture> {};

REGISTER_QUESTION(CTM3172, 3172)

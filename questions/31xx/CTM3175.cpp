// Question 3175: the picture selected, then item 6 of bk_01_40 or item 3 of the picture menu's sub-menu bk_tupian_05.
#include "PictureMenu.h"
#include "QuestionFactory.h"

namespace q3175 {
inline constexpr kit::PictureMenuRecipe kPicture { 2, 430, kit::range(390, 785, 207, 474), {5, 2} };
}  // namespace q3175

class CTM3175 : public kit::PictureMenuQuestion<q3175::kPicture> {};

REGISTER_QUESTION(CTM3175, 3175)

// Question 3176: item 7 of bk_01_40 or item 2 of the picture menu's sub-menu bk_tupian_05, on one frame.
#include "PictureMenu.h"
#include "QuestionFactory.h"

namespace q3176 {
inline constexpr kit::PictureMenuRecipe kPicture { 1, 431, kit::range(394, 774, 220, 460), {5, 1} };
}  // namespace q3176

class CTM3176 : public kit::PictureMenuQuestion<q3176::kPicture> {};

REGISTER_QUESTION(CTM3176, 3176)

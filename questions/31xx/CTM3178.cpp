// Question 3178: two frames, each with a ribbon of its own: item 5 of sub-menu bk_01_40_08, then item 2 of
// sub-menu bk_01_40_09, both under the Home tab's drop-down bk_01_40.
#include "QuestionFactory.h"
#include "RibbonSetups.h"

using namespace kit;
using M = CMenu_PPT07Main;

namespace q3178 {
inline const HomeItemStep kFirst { {&M::BuildPanel_01_40_08, &M::BuildPanel_01_40, &M::BuildPanel_01}, 439,
                                   {item(39), item(432), item(439), tabButton(0)} };
inline const HomeItemStep kSecond { {&M::BuildPanel_01_40_09, &M::BuildPanel_01_40, &M::BuildPanel_01}, 448,
                                    {item(39), item(448), item(433), tabButton(0)} };
}  // namespace q3178

class CTM3178 : public TwoHomeItemsQuestion<q3178::kFirst, q3178::kSecond> {};

REGISTER_QUESTION(CTM3178, 3178)

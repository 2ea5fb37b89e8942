// Question 3169: two frames, each with a ribbon of its own: item 41 of the Home tab's drop-down bk_01_41,
// then item 5 of sub-menu bk_01_44_07 under drop-down bk_01_44.
#include "QuestionFactory.h"
#include "RibbonSetups.h"

using namespace kit;
using M = CMenu_PPT07Main;

namespace q3169 {
inline const HomeItemStep kFirst { {&M::BuildPanel_01_41, &M::BuildPanel_01}, 492, {item(40), item(492), tabButton(0)} };
inline const HomeItemStep kSecond { {&M::BuildPanel_01_44_07, &M::BuildPanel_01_44, &M::BuildPanel_01}, 873,
                                    {item(43), item(747), item(873), tabButton(0)} };
}  // namespace q3169

class CTM3169 : public TwoHomeItemsQuestion<q3169::kFirst, q3169::kSecond> {};

REGISTER_QUESTION(CTM3169, 3169)

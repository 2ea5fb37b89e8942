// Question 3168: two frames, each with a ribbon of its own: item 3 of sub-menu bk_01_44_03, then item 5 of
// sub-menu bk_01_44_05, both under the Home tab's drop-down bk_01_44.
#include "QuestionFactory.h"
#include "RibbonSetups.h"

using namespace kit;
using M = CMenu_PPT07Main;

namespace q3168 {
inline const HomeItemStep kFirst { {&M::BuildPanel_01_44_03, &M::BuildPanel_01_44, &M::BuildPanel_01}, 787,
                                   {item(43), item(743), item(787), tabButton(0)} };
inline const HomeItemStep kSecond { {&M::BuildPanel_01_44_05, &M::BuildPanel_01_44, &M::BuildPanel_01}, 852,
                                    {item(43), item(745), item(852), tabButton(0)} };
}  // namespace q3168

class CTM3168 : public TwoHomeItemsQuestion<q3168::kFirst, q3168::kSecond> {};

REGISTER_QUESTION(CTM3168, 3168)

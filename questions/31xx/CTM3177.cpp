// Question 3177: two frames, each with a ribbon of its own: item 7, then item 4 of sub-menu bk_01_40_08
// under the Home tab's drop-down bk_01_40.
#include "QuestionFactory.h"
#include "RibbonSetups.h"

using namespace kit;
using M = CMenu_PPT07Main;

namespace q3177 {
inline const HomeItemStep kFirst { {&M::BuildPanel_01_40_08, &M::BuildPanel_01_40, &M::BuildPanel_01}, 441,
                                   {item(39), item(432), item(441), tabButton(0)} };
inline const HomeItemStep kSecond { {&M::BuildPanel_01_40_08, &M::BuildPanel_01_40, &M::BuildPanel_01}, 438,
                                    {item(39), item(438), item(432), tabButton(0)} };
}  // namespace q3177

class CTM3177 : public TwoHomeItemsQuestion<q3177::kFirst, q3177::kSecond> {};

REGISTER_QUESTION(CTM3177, 3177)

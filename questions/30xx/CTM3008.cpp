// Question 3008: the customise command of a tool menu opened on title-bar buttons 1 to 3 or on the ribbon, or item 12 of the quick-access drop-down.
#include "QuestionFactory.h"
#include "QuickAccessMenus.h"

using namespace kit;

namespace q3008 {
constexpr Area kTriggers[] { range(153, 1021, 3, 50) };
constexpr QuickAccessMenus kFrame1 { kTriggers, 3, QuickAccessMenus::Menus, 3, QuickAccessMenus::Menus,
                                     1571, QuickAccessMenus::All };
}  // namespace q3008

class CTM3008 : public CQuickAccessMenusQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1)
            menusFrame(q3008::kFrame1);
    }
};

REGISTER_QUESTION(CTM3008, 3008)

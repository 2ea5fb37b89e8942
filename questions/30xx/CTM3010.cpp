// Question 3010: a command of a tool menu opened on title-bar buttons 1 to 3 or inside two areas of the ribbon, or item 13 of the quick-access drop-down.
#include "QuestionFactory.h"
#include "QuickAccessMenus.h"

using namespace kit;

namespace q3010 {
constexpr Area kTriggers[] { range(1, 926, 53, 157), range(41, 1006, 25, 53) };
constexpr QuickAccessMenus kFrame1 { kTriggers, 4, QuickAccessMenus::All, 4, QuickAccessMenus::All, 1572,
                                     QuickAccessMenus::All };
}  // namespace q3010

class CTM3010 : public CQuickAccessMenusQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1)
            menusFrame(q3010::kFrame1);
    }
};

REGISTER_QUESTION(CTM3010, 3010)

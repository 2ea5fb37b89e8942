// Question 3010: a command of a tool menu opened on title-bar buttons 1 to 3 or inside two areas of the ribbon, or item 13 of the quick-access drop-down.
//
// | Frame | Built on first display                          | Judged                                          | Method | Then |
// |-------|-------------------------------------------------|-------------------------------------------------|--------|------|
// | 1     | ribbon, both tool menus and their openers       | right click on title-bar buttons 1-3            | none   | m_pPopup opens at the cursor  |
// |       | (QuickAccessMenus.h)                            | right click on the frame, a tab button 1-7 or   | none   | m_pPopup2 opens at the cursor |
// |       |                                                 | the main bar, inside the trigger rectangles     |        |      |
// | 1     | triggers of m_pPopup2: x 1..926, y 53..157 or    | item 4 of m_pPopup (limit 799)                  | 1      | close ribbon and menus, frame 2 |
// |       | x 41..1006, y 25..53; its limit 799             | item 4 of m_pPopup2                             | 2      | close ribbon and menus, next  |
// |       |                                                 | item 13 of bk_09 (1572)                         | 3      | close ribbon and menus, next  |
#include "QuestionFactory.h"
#include "QuickAccessMenus.h"

using namespace kit;

namespace q3010 {
constexpr Area kTriggers[] { range(1, 926, 53, 157), range(41, 1006, 25, 53) };
constexpr QuickAccessMenus kFrame1 { 799, kTriggers, 799, 4, QuickAccessMenus::All, 4, QuickAccessMenus::All, 1572,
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

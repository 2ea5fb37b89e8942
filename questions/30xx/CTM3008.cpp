// Question 3008: the customise command of a tool menu opened on title-bar buttons 1 to 3 or on the ribbon, or item 12 of the quick-access drop-down.
//
// | Frame | Built on first display                          | Judged                                          | Method | Then |
// |-------|-------------------------------------------------|-------------------------------------------------|--------|------|
// | 1     | ribbon, both tool menus and their openers       | right click on title-bar buttons 1-3            | none   | m_pPopup opens at the cursor  |
// |       | (QuickAccessMenus.h)                            | right click on the frame, a tab button 1-7 or   | none   | m_pPopup2 opens at the cursor |
// |       |                                                 | the main bar, inside the trigger rectangles     |        |      |
// | 1     | triggers of m_pPopup2: x 153..1021, y 3..50;     | item 3 of m_pPopup (limit 1023)                 | 1      | close both menus, frame 2     |
// |       | its limit 1023                                  | item 3 of m_pPopup2                             | 2      | close both menus, next        |
// |       |                                                 | item 12 of bk_09 (1571)                         | 3      | close ribbon and menus, next  |
#include "QuestionFactory.h"
#include "QuickAccessMenus.h"

using namespace kit;

namespace q3008 {
constexpr Area kTriggers[] { range(153, 1021, 3, 50) };
constexpr QuickAccessMenus kFrame1 { 1023, kTriggers, 1023, 3, QuickAccessMenus::Menus, 3, QuickAccessMenus::Menus,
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

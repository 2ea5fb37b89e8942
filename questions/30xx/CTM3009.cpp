// Question 3009: a tool menu opened on title-bar buttons 1 to 3 or on the ribbon, or item 11 of the quick-access drop-down; then a dialog with btn_chongzi, a btn_yes / btn_no confirmation and btn_ok.
//
// | Frame | Built on first display                          | Judged                                          | Method | Then |
// |-------|-------------------------------------------------|-------------------------------------------------|--------|------|
// | 1     | ribbon, both tool menus and their openers       | right click on title-bar buttons 1-3            | none   | m_pPopup opens at the cursor  |
// |       | (QuickAccessMenus.h)                            | right click on the frame, a tab button 1-7 or   | none   | m_pPopup2 opens at the cursor |
// |       |                                                 | the main bar, inside the trigger rectangles     |        |      |
// | 1     | triggers of m_pPopup2: x 153..1021, y 3..50;     | item 2 of m_pPopup (limit 799)                  | 1      | close m_pPopup, frame 2       |
// |       | its limit 1023                                  | item 2 of m_pPopup2                             | 2      | close both menus, next        |
// |       |                                                 | item 11 of bk_09 (1570)                         | 3      | close the ribbon, next        |
// | 2     | btn_chongzi (523, 442), blink and children;     | click of btn_chongzi                            | 1      | frame 3 |
// |       | btn_ok (672, 534), btn_quxiao (756, 534)        | click of btn_ok or btn_quxiao                   | 1      | frame 1 |
// | 3     | btn_yes (437, 339), blink and children;         | click of btn_yes                                | 1      | frame 4 |
// |       | btn_no (524, 339)                               | click of btn_no                                 | 1      | frame 2 |
// | 4     | btn_ok, blink and children; btn_quxiao          | click of btn_ok; of btn_quxiao                  | 1      | 5; 1    |
#include "QuestionFactory.h"
#include "QuickAccessMenus.h"

using namespace kit;

namespace q3009 {
constexpr Area kTriggers[] { range(153, 1021, 3, 50) };
constexpr QuickAccessMenus kFrame1 { 799, kTriggers, 1023, 2, QuickAccessMenus::Menu, 2, QuickAccessMenus::Menus, 1570,
                                     QuickAccessMenus::Ribbon };
}  // namespace q3009

class CTM3009 : public CQuickAccessMenusQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            menusFrame(q3009::kFrame1);
            break;
        case 2:
            blink({buttonRow({{"btn_chongzi", 523, 442, go(1, 3)}, {"btn_ok", 672, 534, go(1, 1)},
                              {"btn_quxiao", 756, 534, go(1, 1)}})[0]},
                  true);
            break;
        case 3:
            blink({buttonRow({{"btn_yes", 437, 339, go(1, 4)}, {"btn_no", 524, 339, go(1, 2)}})[0]}, true);
            break;
        case 4:
            blink({buttonRow({{"btn_ok", 672, 534, go(1, 5)}, {"btn_quxiao", 756, 534, go(1, 1)}})[0]}, true);
            break;
        }
    }
};

REGISTER_QUESTION(CTM3009, 3009)

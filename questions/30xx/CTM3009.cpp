// Question 3009: a tool menu opened on title-bar buttons 1 to 3 or on the ribbon, or item 11 of the quick-access drop-down; then a dialog with btn_chongzi, a btn_yes / btn_no confirmation and btn_ok.
#include "QuestionFactory.h"
#include "QuickAccessMenus.h"

using namespace kit;

namespace q3009 {
constexpr Area kTriggers[] { range(153, 1021, 3, 50) };
constexpr QuickAccessMenus kFrame1 { kTriggers, 2, QuickAccessMenus::Menu, 2, QuickAccessMenus::Menus, 1570,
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

// Question 3043: a slide chosen, a second one added with Shift or Ctrl held, then item 13 of the slides'
// context menu.
//
// Nothing closes the menu but its own items.
#include "QuestionFactory.h"
#include "SlidesMenuSteps.h"

using namespace kit;

class CTM3043 : public CSlidesMenuQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            onLeftDown(hotSpot(0, 1));
            break;
        case 2:
            rangeWithShiftOrCtrl(range(613, 789, 319, 467), 3);
            break;
        case 3:
            slidesMenuItem({range(414, 796, 313, 469)}, 12);
            break;
        }
    }
};

REGISTER_QUESTION(CTM3043, 3043)

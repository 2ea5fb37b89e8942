// Question 3040: a slide chosen, a second one added with Shift or Ctrl held, then the picture dragged
// into the gap after slide 7: a drop from the middle of slide 7 to the middle of slide 8 lands there.
#include "QuestionFactory.h"
#include "SlidesMenuSteps.h"

using namespace kit;

class CTM3040 : public CSlidesMenuQuestion {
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
            rangeWithShiftOrCtrl(range(820, 998, 162, 311), 3);
            break;
        case 3:
            dragImage({.size = {380, 153},
                       .source = range(622, 1005, 156, 314),
                       .drop = range(316, 514, 308, 470),
                       .outcome = next(1)});
            break;
        }
    }
};

REGISTER_QUESTION(CTM3040, 3040)

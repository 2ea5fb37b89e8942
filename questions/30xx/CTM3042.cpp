// Question 3042: a slide chosen, a second one added with Shift or Ctrl held, then item 13 of the slides'
// context menu.
//
// | Frame | Built on first display                                  | Judged                                              | Method | Then                    |
// |-------|---------------------------------------------------------|-----------------------------------------------------|--------|-------------------------|
// | 1     | nothing                                                 | left button down inside hot spot 0                  | 1      | next frame              |
// | 2     | nothing                                                 | left button down in x 2..158, y 411..517 with Shift | 2      | frame 3                 |
// | 2     |                                                         | the same with Ctrl (and not Shift)                  | 1      | frame 3                 |
// | 3     | pop-up CPopPPTHdpyj at (23, 361), hidden; blink item 13 | right button down in x 2..138, y 377..545           | none   | the menu opens there    |
// | 3     |                                                         | click of item 13 (btn_hdpyj_13)                     | 1      | menu closed; next frame |
//
// Nothing closes the menu but its own items.
#include "QuestionFactory.h"
#include "SlidesMenuSteps.h"

using namespace kit;

class CTM3042 : public CSlidesMenuQuestion {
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
            rangeWithShiftOrCtrl(range(2, 158, 411, 517), 3);
            break;
        case 3:
            slidesMenuItem({range(2, 138, 377, 545)}, 12);
            break;
        }
    }
};

REGISTER_QUESTION(CTM3042, 3042)

// Question 3040: a slide chosen, a second one added with Shift or Ctrl held, then the picture dragged
// onto the slide.
//
// | Frame | Built on first display                      | Judged                                                      | Method | Then       |
// |-------|---------------------------------------------|-------------------------------------------------------------|--------|------------|
// | 1     | nothing                                     | left button down inside hot spot 0                          | 1      | next frame |
// | 2     | nothing                                     | left button down in x 820..998, y 162..311 with Shift       | 2      | frame 3    |
// | 2     |                                             | the same with Ctrl (and not Shift)                          | 1      | frame 3    |
// | 3     | drag image bk_drag.jpg, 380 x 153           | drag from x 622..1005, y 156..314 to x 395..1019, y 308..545 | 1      | next frame |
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
                       .drop = range(395, 1019, 308, 545),
                       .outcome = next(1)});
            break;
        }
    }
};

REGISTER_QUESTION(CTM3040, 3040)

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
#include "CQuestion.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3042 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            onLeftDown(hotSpot(0, 1));
            break;
        case 2: {
            const Area slides = range(2, 158, 411, 517);
            onLeftDown(areaClick(slides, go(2, 3), keyHeld(VK_SHIFT)));
            onLeftDown(areaClick(slides, go(1, 3), keyHeld(VK_CONTROL)));
            break;
        }
        case 3: {
            auto* popup = component<CPopPPTHdpyj>(g_pfnGetPopPPTHdpyj, GetterStyle::LastStored, 23, 361);
            onRightDown(contextMenu(popup, {range(2, 138, 377, 545)}));
            judgeItem(popup, popup->m_pItems[12], next(1));
            blink({popup->m_pItems[12]});
            break;
        }
        }
    }
};

REGISTER_QUESTION(CTM3042, 3042)

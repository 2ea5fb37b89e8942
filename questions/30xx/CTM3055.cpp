// Question 3055: item btn_07_15 of ribbon tab 7, then two hot spots.
//
// | Frame | Built on first display                                            | Judged                             | Method | Then                      |
// |-------|-------------------------------------------------------------------|------------------------------------|--------|---------------------------|
// | 1     | ribbon: panels 07, 02; bk_02 shown; tab 2; blink item 1520, tab 7 | click of item 1520 (btn_07_15)     | 1      | ribbon closed; next frame |
// | 1     |                                                                   | left button down anywhere          | none   | the ribbon's menus close  |
// | 2, 3  | nothing                                                           | left button down inside hot spot 0 | 1      | next frame                |
#include "QuestionFactory.h"
#include "TabSevenItem.h"

using namespace kit;

class CTM3055 : public CTabSevenQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            tabSevenItem(1520);
            break;
        case 2:
        case 3:
            onLeftDown(hotSpot(0, 1));
            break;
        }
    }
};

REGISTER_QUESTION(CTM3055, 3055)

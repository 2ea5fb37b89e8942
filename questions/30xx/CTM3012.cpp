// Question 3012: help, by title-bar button 7 or by F1, then two hot spots.
//
// | Frame | Built on first display                | Judged                             | Method | Then                         |
// |-------|---------------------------------------|------------------------------------|--------|------------------------------|
// | 1     | ribbon; bk_01, bk_02 built; blink: it | click of title-bar button 7        | 2      | close the ribbon, next frame |
// | 1     |                                       | F1 while F1 is down                | 1      | next frame                   |
// | 2, 3  | nothing                               | left button down inside hot spot 0 | 1      | next frame                   |
#include "HelpQuestion.h"
#include "QuestionFactory.h"

class CTM3012 : public CHelpQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            helpFrame();
            break;
        case 2:
        case 3:
            onLeftDown(hotSpot(0, 1));
            break;
        }
    }
};

REGISTER_QUESTION(CTM3012, 3012)

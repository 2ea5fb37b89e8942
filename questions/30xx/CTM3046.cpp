// Question 3046: two hot-spot clicks, then a click on the last thumbnail while Ctrl is down; nothing is built.
#include "CQuestion.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3046 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
        case 2:
            onLeftDown(hotSpot(0, 1));
            break;
        case 3:
            onLeftDown(areaClick(range(11, 163, 517, 566), go(1, 4), keyHeld(VK_CONTROL)));
            break;
        }
    }
};

REGISTER_QUESTION(CTM3046, 3046)

// Question 3114: four hot spots, then the Tab key on frame 5.
#include "CQuestion.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3114 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n <= 4)
            onLeftDown(hotSpot(0, 1));
        else if (n == 5)
            onKey(VK_TAB, VK_TAB, next(1));
    }
};

REGISTER_QUESTION(CTM3114, 3114)

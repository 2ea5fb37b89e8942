// Question 3049: three hot-spot clicks; nothing is built.
#include "CQuestion.h"
#include "QuestionFactory.h"

class CTM3049 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n >= 1 && n <= 3)
            onLeftDown(hotSpot(0, 1));
    }
};

REGISTER_QUESTION(CTM3049, 3049)

// Question 3434: one step, a click inside the frame's first hot spot.
#include "CQuestion.h"
#include "QuestionFactory.h"

class CTM3434 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            onLeftDown(hotSpot(0, 1));
            break;
        }
    }
};

REGISTER_QUESTION(CTM3434, 3434)

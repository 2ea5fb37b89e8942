// Question 3451: four steps, each a click inside its frame's hot spot.
#include "CQuestion.h"
#include "QuestionFactory.h"

class CTM3451 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (BeginFrame(n) && n <= 4)
            onLeftDown(hotSpot(0, 1));
    }
};

REGISTER_QUESTION(CTM3451, 3451)

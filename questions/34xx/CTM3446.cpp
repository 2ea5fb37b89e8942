// Question 3446: a click on each frame's marked place, as question 3451 plays. As first described it
// accepted nothing, which left the learner no way through; every frame but the last now takes a click on
// its hot spot, the first a right click, as the picture's shortcut menu opens only on one.
#include "CQuestion.h"
#include "QuestionFactory.h"

class CTM3446 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n) || n >= m_nFrameCount)
            return;
        if (n == 1)
            onRightDown(hotSpot(0, 1));
        else
            onLeftDown(hotSpot(0, 1));
    }
};

REGISTER_QUESTION(CTM3446, 3446)

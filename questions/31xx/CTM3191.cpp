// Question 3191: a shape of the drawing selected, then removed with the Delete key.
#include "CQuestion.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3191 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1)
            onLeftDown(hotSpot(0, 1));
        else if (n == 2)
            onKey(VK_DELETE, VK_DELETE, next(1));
    }
};

REGISTER_QUESTION(CTM3191, 3191)

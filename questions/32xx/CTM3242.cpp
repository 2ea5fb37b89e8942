// Question 3242: a chart element chosen, then a second one added with a click while Ctrl is held.
#include "CQuestion.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3242 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            onLeftDown(hotSpot(0, 1));
            break;
        case 2:
            onLeftDown(areaClick(range(514, 550, 261, 279), next(1), keyHeld(VK_CONTROL)));
            break;
        }
    }
};

REGISTER_QUESTION(CTM3242, 3242)

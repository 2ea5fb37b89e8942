// Question 3228: the table chosen, then dragged by the mouse (picture bk_drag.jpg under the cursor) from
// its area down into the band below it.
#include "CQuestion.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3228 : public CQuestion {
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
            dragImage({.size = {367, 197}, .source = range(403, 779, 240, 446), .drop = range(381, 811, 449, 498),
                       .outcome = next(1)});
            break;
        }
    }
};

REGISTER_QUESTION(CTM3228, 3228)

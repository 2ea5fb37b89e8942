// Question 3424: a hot spot, then the Delete key.
#include "CQuestion.h"
#include "QuestionFactory.h"

using namespace kit;

// Uses CQuestion directly, with no ribbon or dialog controls: frame 1 waits for the mouse, frame 2
// for the key.
class CTM3424 : public CQuestion {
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
            onKey(VK_DELETE, VK_DELETE, next(1));
            break;
        }
    }
};

REGISTER_QUESTION(CTM3424, 3424)

// Question 3058: a hot-spot click, then Tab.
#include "CQuestion.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3058 : public CQuestion {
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
            // Tab stands in the held-key place too; it is already down when its own key-down
            // message is handled, so no second key is needed.
            onKey(VK_TAB, VK_TAB, next(1));
            break;
        }
    }
};

REGISTER_QUESTION(CTM3058, 3058)

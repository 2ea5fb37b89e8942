// Question 3015: a double click on a hot spot of frame 2; nothing else is built.
//
// Frame 1 once had no judge at all, so a learner could never leave it (only a demonstration could); it
// takes the hot-spot click the neighbouring questions use.
#include "CQuestion.h"
#include "QuestionFactory.h"

class CTM3015 : public CQuestion {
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
            onDoubleClick(hotSpot(0, 1));
            break;
        }
    }
};

REGISTER_QUESTION(CTM3015, 3015)

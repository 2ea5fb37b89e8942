// Question 3070: a hot spot, then a triple click that selects the paragraph.
#include "CQuestion.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3070 : public CQuestion {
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
            multiClick(3, 1000, next(1));
            break;
        }
    }
};

REGISTER_QUESTION(CTM3070, 3070)

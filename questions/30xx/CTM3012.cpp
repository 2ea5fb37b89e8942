// Question 3012: help, by title-bar button 7 or by F1, then two hot spots.
#include "HelpQuestion.h"
#include "QuestionFactory.h"

class CTM3012 : public CHelpQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            helpFrame();
            break;
        case 2:
        case 3:
            onLeftDown(hotSpot(0, 1));
            break;
        }
    }
};

REGISTER_QUESTION(CTM3012, 3012)

// Question 3352: delete a custom show, then close the list.
#include "CustomShows.h"
#include "QuestionFactory.h"

using namespace kit;

// Offers the list dialog twice after the ribbon step. Close sits at the same place in both frames,
// but goes back to the ribbon in frame 2 and moves on in frame 3, once Delete has been pressed.
class CTM3352 : public CCustomShowQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            customShowRibbon();
            break;
        case 2:
            stepButton("btn_delete", 604, 266, go(1, 3));
            backButton("btn_close", 517, 365, 1);
            break;
        case 3:
            stepButton("btn_close", 517, 365, go(1, 4));
            break;
        }
    }
};

REGISTER_QUESTION(CTM3352, 3352)

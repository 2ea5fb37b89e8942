// Question 3363: program options: a page picked by a hot spot, three options ticked.
#include "ButtonEx.h"
#include "OptionsDialog.h"
#include "QuestionFactory.h"

using namespace kit;

// Adds one dialog frame, number 3, to the opening frames that optionsStart handles; when that call
// returns true, the frame is finished and the switch is skipped.
class CTM3363 : public COptionsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n) || optionsStart(n))
            return;
        switch (n) {
        case 3: {
            CButtonEx* first = checkBox(CRect(171, 208, 181, 218));
            CButtonEx* second = checkBox(CRect(171, 280, 181, 290));
            CButtonEx* third = checkBox(CRect(171, 427, 181, 437));
            // allOf needs the three ticks together, so two of them are not enough.
            okStep(next(1), allOf({checkIs(first, 1), checkIs(second, 1), checkIs(third, 1)}));
            break;
        }
        }
    }
};

REGISTER_QUESTION(CTM3363, 3363)

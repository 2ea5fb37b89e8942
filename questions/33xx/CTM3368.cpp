// Question 3368: program options: the page scrolled past its middle, then two preset options cleared.
#include "ButtonEx.h"
#include "OptionsDialog.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3368 : public COptionsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n) || optionsStart(n))
            return;
        switch (n) {
        case 3:
            scrollPage(10, go(1, 4));
            break;
        case 4: {
            CButtonEx* first = checkBox(CRect(171, 279, 181, 289), 1);
            CButtonEx* second = checkBox(CRect(171, 303, 181, 313), 1);
            okStep(next(1), allOf({checkIs(first, 0), checkIs(second, 0)}));
            break;
        }
        }
    }
};

REGISTER_QUESTION(CTM3368, 3368)

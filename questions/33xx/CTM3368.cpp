// Question 3368: program options: the page scrolled past its middle, then two preset options cleared.
#include "ButtonEx.h"
#include "OptionsDialog.h"
#include "QuestionFactory.h"
#include "ScrollBarEx.h"

using namespace kit;

class CTM3368 : public COptionsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            optionsRibbon();
            break;
        case 2:
            optionsFirstPage();
            break;
        case 3: {
            CScrollBarEx* bar = scrollBar(CRect(812, 39, 828, 527), 20, 0);
            judgeScroll(bar, go(1, 4), scrollAtLeast(bar, 10));
            leaveButtons(1);
            break;
        }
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

// Question 3370: program options: the trust settings, an option ticked before a category of the left pane
// is clicked, a second option, then both dialogs confirmed.
#include "ButtonEx.h"
#include "QuestionFactory.h"
#include "SecondDialog.h"

using namespace kit;

class CTM3370 : public CSecondDialogQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n) || optionsStart(n))
            return;
        switch (n) {
        case 3:
            trustPage();
            break;
        case 4: {
            CButtonEx* box = checkBox(CRect(186, 137, 196, 147));
            secondLeaveButtons();
            onLeftDown(areaClick(openLeftTop(25, 58, 149, 93), go(1, 5), checkIs(box, 1)));
            break;
        }
        case 5: {
            CButtonEx* box = checkBox(CRect(186, 474, 196, 484));
            secondOkStep(checkIs(box, 1));
            break;
        }
        case 6:
            okStep(go(1, 7));
            break;
        }
    }
};

REGISTER_QUESTION(CTM3370, 3370)

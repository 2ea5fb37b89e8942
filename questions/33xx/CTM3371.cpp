// Question 3371: program options: the trust settings, a hot spot, the third of four choices before a
// category of the left pane is clicked, the second of two choices, then both dialogs confirmed.
#include "ButtonEx.h"
#include "QuestionFactory.h"
#include "SecondDialog.h"

using namespace kit;

class CTM3371 : public CSecondDialogQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n) || optionsStart(n))
            return;
        switch (n) {
        case 3:
            trustPage();
            break;
        case 4:
            secondLeaveButtons();
            onLeftDown(hotSpot(0, 1));
            break;
        case 5: {
            CButtonEx* third = nullptr;
            for (int k = 0; k < 4; ++k) {
                const int top = 108 + 24 * k;
                CButtonEx* choice = radio(CRect(203, top, 215, top + (k == 3 ? 14 : 13)), k == 0);
                if (k == 2)
                    third = choice;
            }
            secondLeaveButtons(true);
            onLeftDown(areaClick(openLeftTop(25, 172, 151, 204), go(1, 6), checkIs(third, 1)));
            break;
        }
        case 6: {
            radio(CRect(203, 108, 215, 121), true, 1);
            CButtonEx* second = radio(CRect(203, 132, 215, 145), false);
            secondOkStep(checkIs(second, 1));
            break;
        }
        case 7:
            okStep(go(1, 8));
            break;
        }
    }
};

REGISTER_QUESTION(CTM3371, 3371)

// Question 3364: program options: a page picked by a hot spot, the autocorrect options, an option ticked
// before another tab is clicked, a second option, then both dialogs confirmed.
#include "ButtonEx.h"
#include "OptionsDialog.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3364 : public COptionsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n) || optionsStart(n))
            return;
        switch (n) {
        case 3:
            stepButton("btn_zidong", 474, 130, go(1, 4));
            leaveButtons(1);
            break;
        case 4: {
            CButtonEx* box = checkBox(CRect(308, 193, 318, 203));
            stepButton("btn_jianru", 352, 121, next(1), checkIs(box, 1));
            buttonRow({{"btn_ok1", 577, 457, go(1, 3)}, {"btn_quxiao1", 661, 457, go(1, 3)}});
            break;
        }
        case 5: {
            CButtonEx* box = checkBox(CRect(320, 165, 330, 175));
            stepButton("btn_ok1", 577, 457, next(1), checkIs(box, 1));
            backButton("btn_quxiao1", 661, 457, 3);
            break;
        }
        case 6:
            okStep(go(1, 7), {}, 3);
            break;
        }
    }
};

REGISTER_QUESTION(CTM3364, 3364)

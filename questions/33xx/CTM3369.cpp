// Question 3369: program options: the page scrolled to its end, two options ticked and then the second of
// two choices (only that choice judges), then "纯黑白" from the colour list.
#include "ButtonEx.h"
#include "ComboBox_Ex.h"
#include "OptionsDialog.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3369 : public COptionsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n) || optionsStart(n))
            return;
        switch (n) {
        case 3:
            scrollPage(20, go(1, 4));
            break;
        case 4: {
            CButtonEx* first = checkBox(CRect(171, 126, 181, 136));
            CButtonEx* second = checkBox(CRect(171, 173, 181, 184));
            radio(CRect(171, 251, 183, 264), true, 1);
            CButtonEx* choice = radio(CRect(171, 276, 183, 287), false);
            judge(choice, next(1), allOf({checkIs(first, 1), checkIs(second, 1), checkIs(choice, 1)}));
            leaveButtons(1);
            break;
        }
        case 5: {
            CComboBox_Ex* colour = combo(CRect(289, 327, 353, 458), {"颜色", "灰度", "纯黑白"}, 0);
            okStep(next(1), selectionIs(colour, 2));
            break;
        }
        }
    }
};

REGISTER_QUESTION(CTM3369, 3369)

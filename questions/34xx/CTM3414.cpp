// Question 3414: save as with options: item 5 of the drop-down under item 4 of the Office-button menu,
// tool item 9 of the save-as dialog, the options button, both check boxes, OK twice, btn_save.
#include "QuestionFactory.h"
#include "SaveAsToolQuestion.h"

using namespace kit;

class CTM3414 : public CSaveAsToolQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
        case 2:
            officeAndToolFrame(n, 9);
            break;
        case 3:
        {
            const auto row = buttonRow({{"btn_xuanxiang", 389, 309, go(1, 4)}, {"btn_ok", 478, 309, go(1, 2)},
                                        {"btn_quxiao", 562, 309, go(1, 2)}});
            blink({row[0]}, true);
            break;
        }
        case 4: {
            CButtonEx* upper = checkBox(CRect(378, 238, 388, 248));
            CButtonEx* lower = checkBox(CRect(378, 256, 388, 265));
            okCancel(517, 601, 356, next(1), 3, allOf({checkIs(upper, 1), checkIs(lower, 1)}));
            break;
        }
        case 5:
            okCancel(478, 562, 309, go(1, 6), 2);
            break;
        case 6:
            saveFrame();
            break;
        }
    }
};

REGISTER_QUESTION(CTM3414, 3414)

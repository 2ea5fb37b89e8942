// Question 3362: program options: an option ticked and the colour scheme "银波荡漾".
#include "ButtonEx.h"
#include "ComboBox_Ex.h"
#include "OptionsDialog.h"
#include "QuestionFactory.h"

using namespace kit;

// Builds a two-frame question: the first frame is the options ribbon, the second a dialog whose OK
// step is judged on a check box and a colour list together.
class CTM3362 : public COptionsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            optionsRibbon();
            break;
        case 2: {
            CButtonEx* box = checkBox(CRect(171, 157, 181, 167));
            CComboBox_Ex* scheme = combo(CRect(271, 225, 348, 355), {"蓝色", "银波荡漾", "黑色"}, 0);
            // Selections count from 0, so 1 is "银波荡漾"; the preset 0, "蓝色", does not pass.
            okStep(next(1), allOf({checkIs(box, 1), selectionIs(scheme, 1)}));
            break;
        }
        }
    }
};

REGISTER_QUESTION(CTM3362, 3362)

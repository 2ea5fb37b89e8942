// Question 3413: save as with passwords: item 5 of the drop-down under item 4 of the Office-button menu,
// tool item 7 of the save-as dialog, both passwords and the check box, each password again, btn_save.
#include "QuestionFactory.h"
#include "SaveAsToolQuestion.h"

using namespace kit;

class CTM3413 : public CSaveAsToolQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
        case 2:
            officeAndToolFrame(n, 7);
            break;
        case 3: {
            CEditEx* open = edit(CRect(490, 218, 623, 232), nullptr, EditStyle::Password);
            CEditEx* modify = edit(CRect(490, 261, 623, 275), nullptr, EditStyle::Password);
            CButtonEx* tick = checkBox(CRect(372, 309, 382, 319));
            okCancel(513, 597, 407, next(1), 2,
                     allOf({checkIs(tick, 1), textIs(open, {"pjxw"}), textIs(modify, {"3952"})}));
            break;
        }
        case 4:
        case 5: {
            CEditEx* again = edit(CRect(364, 265, 660, 278), nullptr, EditStyle::Password);
            okCancel(504, 588, 329, next(1), n - 1, textIs(again, {n == 4 ? "pjxw" : "3952"}));
            break;
        }
        case 6:
            saveFrame();
            break;
        }
    }
};

REGISTER_QUESTION(CTM3413, 3413)

// Question 3022: open a presentation: item 2 of the Office-button menu or the O key, a hot spot, then btn_open.
#include "OpenDialogQuestion.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3022 : public COpenDialogQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            officeOpenFrame();
            break;
        case 2:
            hotSpotFrame();
            break;
        case 3: {
            CButtonST* open = imageButton("btn_open", 713, 489);
            blink({open}, true);
            judge(open, go(1, 4));
            cancelButton(816, 488);
            break;
        }
        }
    }
};

REGISTER_QUESTION(CTM3022, 3022)

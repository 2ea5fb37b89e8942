// Question 3024: open a presentation: item 2 of the Office-button menu or the O key, two hot spots, then entry 2 of
// the open tool button's drop-down.
//
// On frame 4 a click on the frame closes the drop-down.
#include "OpenDialogQuestion.h"
#include "QuestionFactory.h"

class CTM3024 : public COpenDialogQuestion {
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
        case 3:
            hotSpotFrame();
            break;
        case 4:
            openToolButton(2);
            cancelButton(816, 488);
            break;
        }
    }
};

REGISTER_QUESTION(CTM3024, 3024)

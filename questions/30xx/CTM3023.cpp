// Question 3023: open a presentation: item 2 of the Office-button menu or the O key, three hot spots (the second by
// a double click), then entry 3 of the open tool button's drop-down.
//
// On frame 5 a click on the frame closes the drop-down.
#include "OpenDialogQuestion.h"
#include "QuestionFactory.h"

class CTM3023 : public COpenDialogQuestion {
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
        case 4:
            hotSpotFrame();
            break;
        case 3:
            cancelButton(816, 488);
            onDoubleClick(hotSpot(0, 1));
            break;
        case 5:
            openToolButton(3);
            cancelButton(816, 488);
            break;
        }
    }
};

REGISTER_QUESTION(CTM3023, 3023)

// Question 3025: open a web page: item 2 of the Office-button menu or the O key, the all-pages entry of the type
// list, a hot spot, then entry 4 of the open tool button's drop-down.
//
// On frame 4 a click on the frame closes the drop-down.
#include "OpenDialogQuestion.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3025 : public COpenDialogQuestion {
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
            cancelButton(816, 488);
            saveTypeList(CRect(331, 449, 806, 570), kAllPages, next(1));
            break;
        case 3:
            hotSpotFrame();
            break;
        case 4:
            openToolButton(4);
            cancelButton(816, 488);
            break;
        }
    }
};

REGISTER_QUESTION(CTM3025, 3025)

// Question 3024: open a presentation: item 2 of the Office-button menu or O, two hot spots, then entry 2 of
// the open tool button's drop-down.
//
// | Frame | Built on first display                                    | Judged                             | Method | Then       |
// |-------|-----------------------------------------------------------|------------------------------------|--------|------------|
// | 1     | ribbon; bk_08, bk_02 built; blink: item 2, Office button  | click of item 2 of bk_08 (1531)    | 1      | next frame |
// | 1     |                                                           | O while O is down                  | 2      | next frame |
// | 2, 3  | btn_quxiao (816, 488)                                     | left button down inside hot spot 0 | 1      | next frame |
// | 4     | open tool button (713, 489), blink: entry 2, its button;  | click of drop-down entry 2         | 1      | close, next |
// |       | btn_quxiao (816, 488)                                     |                                    |        |            |
// | 2 - 4 |                                                           | click of that frame's btn_quxiao   | 1      | frame 1    |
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

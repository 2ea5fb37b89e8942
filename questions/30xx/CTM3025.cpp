// Question 3025: open a web page: item 2 of the Office-button menu or O, the all-pages entry of the type
// list, a hot spot, then entry 4 of the open tool button's drop-down.
//
// | Frame | Built on first display                                    | Judged                             | Method | Then       |
// |-------|-----------------------------------------------------------|------------------------------------|--------|------------|
// | 1     | ribbon; bk_08, bk_02 built; blink: item 2, Office button  | click of item 2 of bk_08 (1531)    | 1      | next frame |
// | 1     |                                                           | O while O is down                  | 2      | next frame |
// | 2     | btn_quxiao (816, 488); type list (331, 449)-(806, 570)    | the list's selection becomes 12    | 1      | next frame |
// | 3     | btn_quxiao (816, 488)                                     | left button down inside hot spot 0 | 1      | next frame |
// | 4     | open tool button (713, 489), blink: entry 4, its button;  | click of drop-down entry 4         | 1      | close, next |
// |       | btn_quxiao (816, 488)                                     |                                    |        |            |
// | 2 - 4 |                                                           | click of that frame's btn_quxiao   | 1      | frame 1    |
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

// Question 3022: open a presentation: item 2 of the Office-button menu or O, a hot spot, then btn_open.
//
// | Frame | Built on first display                                    | Judged                             | Method | Then       |
// |-------|-----------------------------------------------------------|------------------------------------|--------|------------|
// | 1     | ribbon; bk_08, bk_02 built; blink: item 2, Office button  | click of item 2 of bk_08 (1531)    | 1      | next frame |
// | 1     |                                                           | O while O is down                  | 2      | next frame |
// | 2     | btn_quxiao (816, 488)                                     | left button down inside hot spot 0 | 1      | next frame |
// | 3     | btn_open (713, 489), blink and children; btn_quxiao       | click of btn_open                  | 1      | frame 4    |
// | 2, 3  |                                                           | click of that frame's btn_quxiao   | 1      | frame 1    |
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

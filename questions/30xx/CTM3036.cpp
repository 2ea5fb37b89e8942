// Question 3036: item 13 of drop-down bk_01_06 of ribbon tab 1; a file chosen in the dialog; btn_insert.
//
// | Frame | Built on first display                                                | Judged                              | Method | Then                      |
// |-------|-----------------------------------------------------------------------|-------------------------------------|--------|---------------------------|
// | 1     | ribbon: panels 01_06, 01; bk_01 shown; tab 1; blink items 64, 5, tab 1 | click of item 64 (btn_01_06_06)     | 1      | ribbon closed; next frame |
// | 1     |                                                                       | left button down anywhere           | none   | the ribbon's menus close  |
// | 2     | btn_quxiao (816, 488)                                                 | left button down inside hot spot 0  | 1      | next frame                |
// | 2     |                                                                       | click of btn_quxiao                 | 1      | frame 1                   |
// | 3     | btn_insert (733, 489) children, blink; btn_quxiao (816, 488)           | click of btn_insert                 | 1      | frame 4                   |
// | 3     |                                                                       | click of btn_quxiao                 | 1      | frame 1                   |
#include "DropDown0106Item.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3036 : public CDropDown0106Question {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            dropDown0106Item(64, false);
            break;
        case 2:
            fileDialogHotSpot(1);
            break;
        case 3:
            fileDialogConfirm("btn_insert", 4, 1);
            break;
        }
    }
};

REGISTER_QUESTION(CTM3036, 3036)

// Question 3033: saved as a web page and published to a folder chosen in the browse dialog, with two
// options ticked.
//
// | Frame | Built on first display                                                          | Judged                                    | Method | Then                      |
// |-------|---------------------------------------------------------------------------------|-------------------------------------------|--------|---------------------------|
// | 1     | ribbon: panels 08, 08_04, 02; bk_02 shown; tab 2; blink items 1545, 1533, Office | click of item 1545 (btn_08_04_05)         | 1      | ribbon closed; next frame |
// | 1     |                                                                                 | left button down anywhere                 | none   | the ribbon's menus close  |
// | 2     | save-type list (342, 454)-(819, 574); btn_save (745, 494); btn_quxiao (828, 493) | the list's selection changes to entry 11  | 1      | next frame                |
// | 2     |                                                                                 | btn_save or btn_quxiao                    | 1      | frame 1                   |
// | 3     | btn_fabu (741, 452) children, blink; btn_save; btn_quxiao                       | btn_fabu / btn_save or btn_quxiao         | 1      | frame 4 / frame 1         |
// | 4     | btn_liunan (675, 388) children, blink; btn_fabu (588, 427); btn_quxiao (675, 427) | btn_liunan / btn_fabu or btn_quxiao     | 1      | frame 5 / frame 3         |
// | 5     | btn_ok (733, 489); btn_quxiao (816, 488)                                        | left button down inside hot spot 0        | 1      | next frame                |
// | 5     |                                                                                 | btn_ok or btn_quxiao                      | 1      | frame 4                   |
// | 6     | btn_ok (733, 489) children, blink; btn_quxiao (816, 488)                        | btn_ok / btn_quxiao                       | 1      | frame 7 / frame 4         |
// | 7     | check boxes (307, 244)-(317, 254), (301, 428)-(311, 438); btn_fabu (588, 427) no tip, children, blink; btn_quxiao (675, 427) | btn_fabu, both checked | 1 | next frame |
// | 7     |                                                                                 | btn_quxiao                                | 1      | frame 3                   |
#include "ButtonEx.h"
#include "QuestionFactory.h"
#include "SaveAsWebSteps.h"

using namespace kit;

class CTM3033 : public SaveAsWebSteps {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n) || firstSteps(n, 11, "btn_fabu", 741, 452))
            return;
        switch (n) {
        case 4:
            blink({buttonRow({{"btn_liunan", 675, 388, go(1, 5)},
                              {"btn_fabu", 588, 427, go(1, 3)},
                              {"btn_quxiao", 675, 427, go(1, 3)}})[0]},
                  true);
            break;
        case 5:
            buttonRow({{"btn_ok", 733, 489, go(1, 4)}, {"btn_quxiao", 816, 488, go(1, 4)}});
            onLeftDown(hotSpot(0, 1));
            break;
        case 6:
            blink({buttonRow({{"btn_ok", 733, 489, go(1, 7)}, {"btn_quxiao", 816, 488, go(1, 4)}})[0]}, true);
            break;
        case 7: {
            CButtonEx* first = checkBox(CRect(307, 244, 317, 254));
            CButtonEx* second = checkBox(CRect(301, 428, 311, 438));
            finishingStep("btn_fabu", 588, 427, allOf({checkIs(first, 1), checkIs(second, 1)}), CPoint(675, 427));
            break;
        }
        }
    }
};

REGISTER_QUESTION(CTM3033, 3033)

// Question 3032: saved as a single-file web page and published with one option ticked.
//
// | Frame | Built on first display                                                          | Judged                                    | Method | Then                      |
// |-------|---------------------------------------------------------------------------------|-------------------------------------------|--------|---------------------------|
// | 1     | ribbon: panels 08, 08_04, 02; bk_02 shown; tab 2; blink items 1545, 1533, Office | click of item 1545 (btn_08_04_05)         | 1      | ribbon closed; next frame |
// | 1     |                                                                                 | left button down anywhere                 | none   | the ribbon's menus close  |
// | 2     | save-type list (342, 454)-(819, 574); btn_save (745, 494); btn_quxiao (828, 493) | the list's selection changes to entry 10  | 1      | next frame                |
// | 2     |                                                                                 | btn_save or btn_quxiao                    | 1      | frame 1                   |
// | 3     | btn_fabu (741, 452) children, blink; btn_save; btn_quxiao                       | btn_fabu / btn_save or btn_quxiao         | 1      | frame 4 / frame 1         |
// | 4     | check box (166, 398)-(176, 408); btn_fabu (453, 397) no tip, children, blink; btn_quxiao (540, 397) | btn_fabu while the box is checked | 1 | next frame       |
// | 4     |                                                                                 | btn_quxiao                                | 1      | frame 3                   |
#include "ButtonEx.h"
#include "QuestionFactory.h"
#include "SaveAsWebSteps.h"

using namespace kit;

class CTM3032 : public SaveAsWebSteps {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n) || firstSteps(n, 10, "btn_fabu", 741, 452))
            return;
        if (n == 4) {
            CButtonEx* box = checkBox(CRect(166, 398, 176, 408));
            finishingStep("btn_fabu", 453, 397, checkIs(box, 1), CPoint(540, 397));
        }
    }
};

REGISTER_QUESTION(CTM3032, 3032)

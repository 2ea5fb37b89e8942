// Question 3031: saved as a web page with a title of its own.
//
// | Frame | Built on first display                                                          | Judged                                         | Method | Then                      |
// |-------|---------------------------------------------------------------------------------|------------------------------------------------|--------|---------------------------|
// | 1     | ribbon: panels 08, 08_04, 02; bk_02 shown; tab 2; blink items 1545, 1533, Office | click of item 1545 (btn_08_04_05)              | 1      | ribbon closed; next frame |
// | 1     |                                                                                 | left button down anywhere                      | none   | the ribbon's menus close  |
// | 2     | save-type list (342, 454)-(819, 574); btn_save (745, 494); btn_quxiao (828, 493) | the list's selection changes to entry 11       | 1      | next frame                |
// | 2     |                                                                                 | btn_save or btn_quxiao                         | 1      | frame 1                   |
// | 3     | btn_change (717, 427) children, blink; btn_save; btn_quxiao                     | btn_change / btn_save or btn_quxiao            | 1      | frame 4 / frame 1         |
// | 4     | title edit (417, 261)-(604, 274) "希望篇"; btn_ok (448, 303) no tip, children, blink; btn_quxiao (532, 303) | btn_ok while the edit holds "励志句" | 1 | next frame |
// | 4     |                                                                                 | btn_quxiao                                     | 1      | frame 3                   |
// | 5     | btn_save (745, 494) children, blink; btn_quxiao (828, 493)                      | btn_save / btn_quxiao                          | 1      | frame 6 / frame 1         |
#include "EditEx.h"
#include "QuestionFactory.h"
#include "SaveAsWebSteps.h"

using namespace kit;

class CTM3031 : public SaveAsWebSteps {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n) || firstSteps(n, 11, "btn_change", 717, 427))
            return;
        switch (n) {
        case 4: {
            CEditEx* title = edit(CRect(417, 261, 604, 274), "希望篇", EditStyle::Plain);
            finishingStep("btn_ok", 448, 303, textIs(title, {"励志句"}), CPoint(532, 303));
            break;
        }
        case 5:
            blink({saveCancelRow(go(1, 6))}, true);
            break;
        }
    }
};

REGISTER_QUESTION(CTM3031, 3031)

// Question 3018: a new presentation from the Office-button menu, two hot spots, then btn_create.
//
// | Frame | Built on first display                                   | Hot spot | Buttons (each records method 1, then)   |
// |-------|----------------------------------------------------------|----------|-----------------------------------------|
// | 1     | ribbon; bk_08, bk_02 built; blink: item 1, Office button | none     | item 1 of bk_08: close the ribbon, next  |
// | 2, 3  | btn_create (632, 534), btn_quxiao (716, 534)              | yes      | btn_create: frame 1; btn_quxiao: frame 1 |
// | 4     | the same; blink and children: btn_create                 | none     | btn_create: frame 5; btn_quxiao: frame 1 |
#include "CreateDialogQuestion.h"
#include "QuestionFactory.h"

using namespace kit;

namespace q3018 {

const DialogButton kCreate[] { {"btn_create", 632, 534, go(1, 5)}, {"btn_quxiao", 716, 534, go(1, 1)} };
const DialogFrame kFrames[] { {2, true, kCreateDialogCancelled, false}, {3, true, kCreateDialogCancelled, false},
                              {4, false, kCreate, true} };

}  // namespace q3018

class CTM3018 : public CCreateDialogQuestion {
public:
    void SetupFrame(int n) override
    {
        if (BeginFrame(n))
            setUp(n, q3018::kFrames);
    }
};

REGISTER_QUESTION(CTM3018, 3018)

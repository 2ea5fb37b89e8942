// Question 3019: a new presentation from the Office-button menu, a hot spot, a hot spot in a second dialog, then btn_ok.
//
// | Frame | Built on first display                                   | Hot spot | Buttons (each records method 1, then)   |
// |-------|----------------------------------------------------------|----------|-----------------------------------------|
// | 1     | ribbon; bk_08, bk_02 built; blink: item 1, Office button | none     | item 1 of bk_08: close the ribbon, next  |
// | 2     | btn_create (632, 534), btn_quxiao (716, 534)              | yes      | btn_create: frame 1; btn_quxiao: frame 1 |
// | 3     | btn_ok (604, 427), btn_quxiao1 (701, 427)                | yes      | btn_ok: frame 2; btn_quxiao1: frame 2    |
// | 4     | the same; blink and children: btn_ok                     | none     | btn_ok: frame 5; btn_quxiao1: frame 2    |
#include "CreateDialogQuestion.h"
#include "QuestionFactory.h"

using namespace kit;

namespace q3019 {

const DialogButton kBack[] { {"btn_ok", 604, 427, go(1, 2)}, {"btn_quxiao1", 701, 427, go(1, 2)} };
const DialogButton kOk[] { {"btn_ok", 604, 427, go(1, 5)}, {"btn_quxiao1", 701, 427, go(1, 2)} };
const DialogFrame kFrames[] { {2, true, kCreateDialogCancelled, false}, {3, true, kBack, false},
                              {4, false, kOk, true} };

}  // namespace q3019

class CTM3019 : public CCreateDialogQuestion {
public:
    void SetupFrame(int n) override
    {
        if (BeginFrame(n))
            setUp(n, q3019::kFrames);
    }
};

REGISTER_QUESTION(CTM3019, 3019)

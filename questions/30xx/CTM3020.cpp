// Question 3020: a new presentation from the Office-button menu, a hot spot, a hot spot in a second dialog, then btn_new.
//
// | Frame | Built on first display                                   | Hot spot | Buttons (each records method 1, then)   |
// |-------|----------------------------------------------------------|----------|-----------------------------------------|
// | 1     | ribbon; bk_08, bk_02 built; blink: item 1, Office button | none     | item 1 of bk_08: close the ribbon, next  |
// | 2     | btn_create (632, 534), btn_quxiao (716, 534)              | yes      | btn_create: frame 1; btn_quxiao: frame 1 |
// | 3     | btn_quxiao1 (816, 488)                                   | yes      | btn_quxiao1: frame 2                     |
// | 4     | btn_new (733, 489), btn_quxiao1; blink and children: new | none     | btn_new: frame 5; btn_quxiao1: frame 2   |
#include "CreateDialogQuestion.h"
#include "QuestionFactory.h"

using namespace kit;

namespace q3020 {

const DialogButton kBack[] { {"btn_quxiao1", 816, 488, go(1, 2)} };
const DialogButton kNew[] { {"btn_new", 733, 489, go(1, 5)}, {"btn_quxiao1", 816, 488, go(1, 2)} };
const DialogFrame kFrames[] { {2, true, kCreateDialogCancelled, false}, {3, true, kBack, false},
                              {4, false, kNew, true} };

}  // namespace q3020

class CTM3020 : public CCreateDialogQuestion {
public:
    void SetupFrame(int n) override
    {
        if (BeginFrame(n))
            setUp(n, q3020::kFrames);
    }
};

REGISTER_QUESTION(CTM3020, 3020)

// Question 3019: a new presentation from the Office-button menu, a hot spot, a hot spot in a second dialog, then btn_ok.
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

// Question 3018: a new presentation from the Office-button menu, two hot spots, then btn_create.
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

// Question 3017: a new presentation from the Office-button menu, a hot spot, then btn_create.
#include "CreateDialogQuestion.h"
#include "QuestionFactory.h"

using namespace kit;

namespace q3017 {

const DialogButton kCreate[] { {"btn_create", 632, 534, go(1, 4)}, {"btn_quxiao", 716, 534, go(1, 1)} };
const DialogFrame kFrames[] { {2, true, kCreateDialogCancelled, false}, {3, false, kCreate, true} };

}  // namespace q3017

class CTM3017 : public CCreateDialogQuestion {
public:
    void SetupFrame(int n) override
    {
        if (BeginFrame(n))
            setUp(n, q3017::kFrames);
    }
};

REGISTER_QUESTION(CTM3017, 3017)

// Question 3020: a new presentation from the Office-button menu, a hot spot, a hot spot in a second dialog, then btn_new.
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

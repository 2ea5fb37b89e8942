// Question 3032: saved as a single-file web page and published with one option ticked.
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

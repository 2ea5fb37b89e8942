// Question 3367: program options: an option ticked and the number "10".
#include "ButtonEx.h"
#include "EditEx.h"
#include "OptionsDialog.h"
#include "QuestionFactory.h"

using namespace kit;

// Leaves the opening frames to optionsStart and builds frame 3, where one OK step judges a check
// box and an edit together.
class CTM3367 : public COptionsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n) || optionsStart(n))
            return;
        switch (n) {
        case 3: {
            CButtonEx* box = checkBox(CRect(171, 449, 181, 459));
            CEditEx* number = edit(CRect(298, 204, 340, 224), "6");
            // The edit starts at "6", so a tick alone does not pass.
            okStep(next(1), allOf({checkIs(box, 1), textIs(number, {"10"})}));
            break;
        }
        }
    }
};

REGISTER_QUESTION(CTM3367, 3367)

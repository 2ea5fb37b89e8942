// Question 3031: saved as a web page with a title of its own.
#include "EditEx.h"
#include "QuestionFactory.h"
#include "SaveAsWebSteps.h"

using namespace kit;

class CTM3031 : public SaveAsWebSteps {
public:
    void SetupFrame(int n) override
    {
        // A frame for which firstSteps returns true never reaches the switch, so a case added for
        // it below would not run.
        if (!BeginFrame(n) || firstSteps(n, 11, "btn_change", 717, 427))
            return;
        switch (n) {
        case 4: {
            CEditEx* title = edit(CRect(417, 261, 604, 274), "希望篇", EditStyle::Plain);
            // The field starts as "希望篇", so btn_ok pressed without retyping fails the check for
            // "励志句".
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

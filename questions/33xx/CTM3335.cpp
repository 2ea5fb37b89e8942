// Question 3335: the spelling check from tab 6, its dialogs answered with their buttons.
#include "QuestionFactory.h"
#include "ReviewSteps.h"

using namespace kit;

// Answers three dialogs in a row after the menu entry, with plain button presses and no typed or
// chosen value to check.
class CTM3335 : public CReviewQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            reviewItem(m_pMenu, 1480);
            break;
        case 2:
            leadingButton("btn_zidong", {839, 519}, go(1, 3));
            backButton("btn_close", {932, 519}, 1);
            break;
        case 3:
            leadingButton("btn_yes", {437, 339}, go(1, 4));
            // Steps back one dialog, to frame 2, whereas closing that dialog goes back to frame 1.
            backButton("btn_quxiao", {524, 339}, 2);
            break;
        case 4:
            leadingButton("btn_ok", {482, 339}, go(1, 5));
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3335, 3335)

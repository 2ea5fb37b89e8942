// Question 3351: edit an existing custom show: pick it, Edit, pick a slide, Delete, Up, OK, Close.
#include "CustomShows.h"
#include "QuestionFactory.h"

using namespace kit;

// Steps through a list dialog and an edit dialog, with one accepted action per frame. Frame 3 is
// the list with the show already picked, which is why every exit from the edit dialog before its
// final OK returns there and not to frame 2. After such a return the slide has to be picked and
// deleted again.
class CTM3351 : public CCustomShowQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            customShowRibbon();
            break;
        case 2:
            backButton("btn_close", 517, 365, 1);
            onLeftDown(hotSpot(0, 1));
            break;
        case 3:
            stepButton("btn_edit", 604, 239, go(1, 4));
            backButton("btn_close", 517, 365, 1);
            break;
        case 4:
            backButton("btn_quxiao", 729, 397, 3);
            onLeftDown(hotSpot(0, 1));
            break;
        case 5:
            stepButton("btn_delete", 459, 306, go(1, 6));
            backButton("btn_quxiao", 729, 397, 3);
            break;
        case 6:
            stepButton("btn_up", 782, 306, go(1, 7));
            // OK is premature until Up has been pressed, so it leads back to frame 3 just as
            // Cancel does; frame 7 gives the same button its forward outcome.
            backButton("btn_ok", 645, 397, 3);
            backButton("btn_quxiao", 729, 397, 3);
            break;
        case 7:
            stepButton("btn_ok", 645, 397, go(1, 8));
            backButton("btn_quxiao", 729, 397, 3);
            break;
        case 8:
            stepButton("btn_close", 517, 365, go(1, 9));
            break;
        }
    }
};

REGISTER_QUESTION(CTM3351, 3351)

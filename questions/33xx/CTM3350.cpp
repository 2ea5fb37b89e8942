// Question 3350: a new custom show of two slides picked with Ctrl, added, then shown through the Show
// button and followed through two slides.
#include "CustomShows.h"
#include "QuestionFactory.h"

using namespace kit;

// Runs from the ribbon through the list of shows and the slide picker into the show itself. Clicks
// on the slide list and buttons alternate by frame number, so slides must be picked in the fixed
// order of frames 3, 4 and 5. Frames 9 and 10 are plain clicks in the running show.
class CTM3350 : public CCustomShowQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        // The picker spans frames 3 to 7, and cancelling at any of them drops back to the list in
        // frame 2, so picking starts over.
        if (n >= 3 && n <= 7)
            backButton("btn_quxiao", 606, 372, 2);
        switch (n) {
        case 1:
            customShowRibbon();
            break;
        case 2:
            stepButton("btn_new", 481, 187, go(1, 3));
            backButton("btn_close", 394, 340, 1);
            break;
        case 3:
        case 9:
        case 10:
            onLeftDown(hotSpot(0, 1));
            break;
        case 4:
            onLeftDown(areaClick(openLeftTop(98, 300, 307, 320), go(1, 5), keyHeld(VK_CONTROL)));
            break;
        case 5:
            onLeftDown(areaClick(openLeftTop(98, 330, 307, 349), go(1, 6), keyHeld(VK_CONTROL)));
            break;
        case 6:
            stepButton("btn_add", 336, 254, go(1, 7));
            break;
        case 7:
            stepButton("btn_ok", 522, 372, go(1, 8));
            break;
        case 8:
            stepButton("btn_fangying", 481, 340, go(1, 9));
            backButton("btn_close", 394, 340, 1);
            break;
        }
    }
};

REGISTER_QUESTION(CTM3350, 3350)

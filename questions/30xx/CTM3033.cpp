// Question 3033: saved as a web page and published to a folder chosen in the browse dialog, with two
// options ticked.
#include "ButtonEx.h"
#include "QuestionFactory.h"
#include "SaveAsWebSteps.h"

using namespace kit;

class CTM3033 : public SaveAsWebSteps {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n) || firstSteps(n, 11, "btn_fabu", 741, 452))
            return;
        switch (n) {
        case 4:
            // Only btn_liunan leads on, to frame 5; btn_fabu pressed this early goes back to frame
            // 3, just as btn_quxiao does.
            blink({buttonRow({{"btn_liunan", 675, 388, go(1, 5)},
                              {"btn_fabu", 588, 427, go(1, 3)},
                              {"btn_quxiao", 675, 427, go(1, 3)}})[0]},
                  true);
            break;
        case 5:
            // Both buttons return to frame 4 here, so the hot spot is the way forward; on frame 6
            // the same btn_ok goes to frame 7 instead.
            buttonRow({{"btn_ok", 733, 489, go(1, 4)}, {"btn_quxiao", 816, 488, go(1, 4)}});
            onLeftDown(hotSpot(0, 1));
            break;
        case 6:
            blink({buttonRow({{"btn_ok", 733, 489, go(1, 7)}, {"btn_quxiao", 816, 488, go(1, 4)}})[0]}, true);
            break;
        case 7: {
            CButtonEx* first = checkBox(CRect(307, 244, 317, 254));
            CButtonEx* second = checkBox(CRect(301, 428, 311, 438));
            // Both boxes must be ticked when btn_fabu is pressed: with first at 1 and second at 0,
            // allOf fails.
            finishingStep("btn_fabu", 588, 427, allOf({checkIs(first, 1), checkIs(second, 1)}), CPoint(675, 427));
            break;
        }
        }
    }
};

REGISTER_QUESTION(CTM3033, 3033)

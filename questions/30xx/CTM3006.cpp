// Question 3006: add a command to the quick-access bar through the options dialog.
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;
using M = CMenu_PPT07Main;

// Each frame number sets up its own controls; frames 2 to 7 share the ok and cancel buttons built
// before the switch.
class CTM3006 : public CRibbonQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        // The second argument of go() is 8 in frame 7 and 1 in the other frames.
        const DialogButton ok { "btn_ok", 672, 534, go(1, n == 7 ? 8 : 1) };
        const DialogButton cancel { "btn_quxiao", 756, 534, go(1, 1) };
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_08, &M::BuildPanel_09, &M::BuildPanel_02}},
                        {{item(1539), next(2)}, {item(1570), goThenNext(1, 3)}},
                        {item(1539), item(1570), tabButton(7), tabButton(8)});
            break;
        case 2:
        case 3:
            buttonRow({ok, cancel});
            onLeftDown(hotSpot(0, 1));
            break;
        case 4:
            // Index 0 picks the first button listed, so the order inside buttonRow() decides which
            // one blinks.
            blink({buttonRow({{"btn_add", 432, 266, go(1, 5)}, ok, cancel})[0]}, true);
            break;
        case 5:
        case 6:
            // The argument n + 1 leads from 5 to 6 and from 6 to 7.
            blink({buttonRow({{"btn_up", 784, 271, go(1, n + 1)}, ok, cancel})[0]}, true);
            break;
        case 7:
            blink({buttonRow({ok, cancel})[0]}, true);
            break;
        }
    }

private:
    CMenu_PPT07Main* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3006, 3006)

// Question 3430: item 5 of the Office menu's Prepare sub-menu, then btn_ok, btn_jixu and btn_ok.
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;
using M = CMenu_PPT07Main;

// Leads the learner from the Office menu entry through three dialogs in a row. In frames 2 and 3
// the first button leads on and btn_quxiao goes back one frame; frame 4 has btn_ok alone.
class CTM3430 : public CRibbonQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_08, &M::BuildPanel_08_06, &M::BuildPanel_02}},
                        {{item(1553), next(1)}}, {item(1553), item(1535), tabButton(7)});
            break;
        case 2:
            // The button that leads on must stay first in the list, since [0] picks the one that
            // blinks.
            blink({buttonRow({{"btn_ok", 437, 339, go(1, 3)}, {"btn_quxiao", 524, 339, go(1, 1)}})[0]}, true);
            break;
        case 3:
            blink({buttonRow({{"btn_jixu", 554, 407, go(1, 4)}, {"btn_quxiao", 638, 407, go(1, 2)}})[0]}, true);
            break;
        case 4:
            blink({buttonRow({{"btn_ok", 480, 359, go(1, 5)}})[0]}, true);
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3430, 3430)

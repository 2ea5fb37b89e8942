// Question 3201: a SmartArt graphic from tab-2 item btn_02_06 confirmed with btn_ok, then a picture
// inserted into each of its three shapes (a spot, a file, btn_insert).
#include "DialogControls.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3201 : public CDialogControlsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_02}}, {{item(906), next(1)}}, {item(906), tabButton(1)});
            break;
        case 2:
            onLeftDown(hotSpot(0, 1));
            okCancel(701, 446, go(1, 1));
            break;
        case 3:
            blink({okCancel(701, 446, go(1, 4)).front()}, true);
            break;
        default:
            insertChain(n, 4, 12);
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3201, 3201)

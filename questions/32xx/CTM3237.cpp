// Question 3237: tab-2 item btn_02_07, two spots of the dialog, then btn_ok; every other OK or Cancel goes
// back to frame 1.
#include "DialogSteps.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3237 : public CDialogStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_02}}, {{item(907), next(1)}}, {item(907), tabButton(1)});
            break;
        case 2:
        case 3:
            okCancel(631, 448, go(1, 1));
            onLeftDown(hotSpot(0, 1));
            break;
        case 4:
            blink({okCancel(631, 448, go(1, 5)).front()}, true);
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3237, 3237)

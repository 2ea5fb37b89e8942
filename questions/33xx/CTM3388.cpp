// Question 3388: chart tab-10 item btn_10_04 opens the data source dialog; btn_hang, then btn_ok. The
// dialog's wrong buttons lead back to the ribbon frame.
#include "StepButtons.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3388 : public CStepButtonsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            onLeftDown(hotSpot(0, 1));
            break;
        case 2:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_Tubiao_10}, .context = 2, .shownPanel = 98, .tab = 10},
                        {{item(2759), next(1)}}, {item(2759), tabButton(9)});
            break;
        case 3:
            stepButton("btn_hang", {750, 215}, go(1, 4));
            buttonRow({{"btn_ok", 856, 412, go(1, 2)}, {"btn_quxiao", 940, 412, go(1, 2)}});
            break;
        case 4:
            stepButton("btn_ok", {856, 412}, go(1, 5));
            buttonRow({{"btn_quxiao", 940, 412, go(1, 2)}});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3388, 3388)

// Question 3447: SmartArt tab-10 drop-down btn_10_13 entry btn_10_13_07 opens a dialog; two places clicked
// in it, btn_ok. The drop-down's own 组织结构图 cell lays the same layout at once, as the program does.
#include "../33xx/StepButtons.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3447 : public CStepButtonsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu,
                        {.builders = {&M::BuildPanel_Smart_10, &M::BuildPanel_Smart_10_13}, .context = 6,
                         .shownPanel = 219, .tab = 10},
                        {{item(6860), next(1)}, {item(kOrganisationChart), go(2, 5)}}, {item(6812), item(6860), tabButton(9)});
            break;
        case 2:
        case 3:
            buttonRow({{"btn_ok", 701, 446, go(1, 1)}, {"btn_quxiao", 785, 446, go(1, 1)}});
            onLeftDown(hotSpot(0, 1));
            break;
        case 4:
            stepButton("btn_ok", {701, 446}, go(1, 5));
            buttonRow({{"btn_quxiao", 785, 446, go(1, 1)}});
            break;
        }
    }

private:
    static constexpr int kOrganisationChart = 6850;  // row 4, column 5 of the layouts
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3447, 3447)

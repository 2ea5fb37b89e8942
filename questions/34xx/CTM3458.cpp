// Question 3458: header and footer from tab-2 item btn_02_11; a box ticked, the first option, a further box
// ticked, btn_all.
#include "../33xx/StepButtons.h"
#include "ButtonEx.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

// Fills in the header and footer dialog one control at a time, a frame for each. The date box and
// the option are judged on their own click, but the last box only when btn_all is used. Other ways
// out of the dialog lead back to frame 1.
class CTM3458 : public CStepButtonsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_02}}, {{item(911), next(1)}}, {item(911), tabButton(1)});
            break;
        case 2:
            m_pDateBox = checkBox(CRect(192, 175, 202, 186));
            judge(m_pDateBox, next(1), checkIs(m_pDateBox, 1));
            backButtons(true);
            break;
        case 3:
            m_pFixed = radio(CRect(209, 193, 221, 206), true);
            // The second option starts chosen, so the learner has to pick the first one to move
            // on.
            m_pAutomatic = radio(CRect(209, 272, 221, 285), false, 1);
            judge(m_pFixed, next(1), checkIs(m_pFixed, 1));
            backButtons(true);
            break;
        case 4:
            m_pNumberBox = checkBox(CRect(192, 312, 202, 322));
            stepButton("btn_all", {507, 157}, next(1), checkIs(m_pNumberBox, 1));
            backButtons(false);
            break;
        }
    }

private:
    void backButtons(bool withApplyToAll)
    {
        // Frame 4 passes false because its stepButton already puts a judged btn_all at (507, 157);
        // true would lay a second one, leading to frame 1, on the same place.
        if (withApplyToAll)
            buttonRow({{"btn_all", 507, 157, go(1, 1)}});
        buttonRow({{"btn_quxiao", 507, 211, go(1, 1)}, {"btn_yingyong", 507, 184, go(1, 1)}});
    }

    M* m_pMenu { nullptr };
    CButtonEx* m_pDateBox { nullptr };
    CButtonEx* m_pFixed { nullptr };
    CButtonEx* m_pAutomatic { nullptr };
    CButtonEx* m_pNumberBox { nullptr };
};

REGISTER_QUESTION(CTM3458, 3458)

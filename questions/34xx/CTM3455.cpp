// Question 3455: Office sub-menu btn_08_08 entry btn_08_08_03 opens the handout dialog; the third of five
// options, btn_ok. The entry is the one that makes handouts: entry btn_08_08_02 publishes slides (3357), a
// dialog of other options.
#include "../33xx/StepButtons.h"
#include "ButtonEx.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3455 : public CStepButtonsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            officeMenuFrame(m_pMenu, {&M::BuildPanel_08, &M::BuildPanel_08_08, &M::BuildPanel_02}, 1559,
                            {item(1559), item(1537), tabButton(7)});
            break;
        case 2:
            for (int k = 0; k < 5; ++k)
                m_pOptions[k] = radio(CRect(425, 173 + 42 * k, 437, 186 + 42 * k), k == 0, k == 0 ? 1 : 0);
            stepButton("btn_ok", {489, 435}, next(1), checkIs(m_pOptions[2], 1));
            buttonRow({{"btn_quxiao", 573, 435, go(1, 1)}});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CButtonEx* m_pOptions[5] {};
};

REGISTER_QUESTION(CTM3455, 3455)

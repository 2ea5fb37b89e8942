// Question 3229: the table chosen, then item 16 of table-tools tab 11.
#include "DialogSteps.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3229 : public CDialogStepsQuestion {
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
            tableRibbon(m_pMenu, 11, {&M::BuildPanel_Table_11}, 10072, {item(10072), tabButton(10)});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3229, 3229)

// Question 3231: the table chosen, then item 3 of drop-down bk_11_20 of table-tools tab 11.
#include "DialogSteps.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3231 : public CDialogStepsQuestion {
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
            tableRibbon(m_pMenu, 11, {&M::BuildPanel_Table_11, &M::BuildPanel_Table_11_20}, 10092,
                        {item(10076), item(10092), tabButton(10)});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3231, 3231)

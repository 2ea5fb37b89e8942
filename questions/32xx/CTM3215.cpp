// Question 3215: swatch btn_01_14_0802 of the shading drop-down bk_10_13 of table-tools tab 10, then a
// click on the table.
#include "DialogControls.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3215 : public CDialogControlsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            tableRibbon(m_pMenu, 10, {&M::BuildPanel_Table_10, &M::BuildPanel_Table_10_13}, 8727,
                        {item(8652), item(8727), tabButton(9)});
            break;
        case 2:
            onLeftDown(areaClick(range(188, 1003, 162, 511), next(1)));
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3215, 3215)

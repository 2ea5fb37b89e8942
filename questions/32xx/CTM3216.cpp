// Question 3216: item 3 of the border drop-down bk_10_14 of table-tools tab 10.
#include "DialogControls.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

// Frame 1 alone gets a table ribbon, built from the tab's panel and one drop-down.
class CTM3216 : public CDialogControlsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            // tabButton counts from zero, so tab 10 goes with tabButton(9).
            tableRibbon(m_pMenu, 10, {&M::BuildPanel_Table_10, &M::BuildPanel_Table_10_14}, 8917,
                        {item(8653), item(8917), tabButton(9)});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3216, 3216)

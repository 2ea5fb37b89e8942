// Question 3214: the table chosen, then item 57 of the table-style gallery bk_10_26 of table-tools tab 10
// (its slot is shared with tab 11's item 7; the gallery's builder runs last, so the slot holds the gallery's).
#include "DialogSteps.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3214 : public CDialogStepsQuestion {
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
            tableRibbon(m_pMenu, 10, {&M::BuildPanel_Table_10, &M::BuildPanel_Table_10_26}, 10063,
                        {item(8665), item(10063), tabButton(9)});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3214, 3214)

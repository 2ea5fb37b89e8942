// Question 3004: item 2 of the quick-access drop-down.
//
// A click on the frame closes the ribbon's menus.
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3004 : public CRibbonQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1)
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_09, &M::BuildPanel_02}}, {{item(1561), next(1)}}, {item(1561), tabButton(8)});
    }

private:
    CMenu_PPT07Main* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3004, 3004)

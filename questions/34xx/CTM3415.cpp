// Question 3415: item 3 of the drop-down under tab-1 item 48, then a hot spot on each of two frames.
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3415 : public CRibbonQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_01, &M::BuildPanel_01_48}, .shownPanel = 0, .tab = 1},
                        {{item(900), next(1)}}, {item(47), item(900), tabButton(0)});
            break;
        case 2:
        case 3:
            onLeftDown(hotSpot(0, 1));
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3415, 3415)

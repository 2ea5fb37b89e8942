// Question 3204: SmartArt-tools tab 11, item 10 of sub-menu bk_11_13_01, which item 13's drop-down opens on hover.
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3204 : public CRibbonQuestion {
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
            ribbonFrame(m_pMenu,
                        {.builders = {&M::BuildPanel_Smart_11, &M::BuildPanel_Smart_11_13,
                                      &M::BuildPanel_Smart_11_13_01},
                         .context = 6,
                         .shownPanel = 224,
                         .tab = 11},
                        {{item(7434), next(1)}}, {item(6910), item(7375), item(7434), tabButton(10)}, CloseOn::Nowhere);
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3204, 3204)

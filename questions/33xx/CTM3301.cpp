// Question 3301: a hot spot, then item 4 of tab 4's animation drop-down.
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;
using M = CMenu_PPT07Main;

// Builds a two-step question in which a hot spot comes first and frame 2 then judges ribbon slot
// 1391, with slot 1369 blinking beside it though no judge is attached to it.
class CTM3301 : public CRibbonQuestion {
public:
    void SetupFrame(int n) override
    {
        // When BeginFrame refuses the frame, no controls are built for it.
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            onLeftDown(hotSpot(0, 1));
            break;
        case 2:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_04, &M::BuildPanel_04_02, &M::BuildPanel_02},
                                  .context = kDrawingToolsContext},  // the title selected
                        {{item(1391), next(1)}}, {item(1369), item(1391), tabButton(3)});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3301, 3301)

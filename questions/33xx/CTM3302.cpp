// Question 3302: item 2 of tab 4's animation drop-down, then tab 4's item 1, each frame on a ribbon of its
// own.
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3302 : public CRibbonQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            // The body selected brings the drawing tools.
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_04, &M::BuildPanel_04_02, &M::BuildPanel_02},
                                  .context = kDrawingToolsContext, .getter = GetterStyle::FrameSelecting},
                        {{item(1389), next(1)}}, {item(1369), item(1389), tabButton(3)});
            break;
        case 2:
            ribbonFrame(m_pMenu2, {.builders = {&M::BuildPanel_04}, .context = kDrawingToolsContext, .shownPanel = 56,
                                   .getter = GetterStyle::FrameSelecting},
                        {{item(1368), next(1)}}, {item(1368), tabButton(3)});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    M* m_pMenu2 { nullptr };
};

REGISTER_QUESTION(CTM3302, 3302)

// Question 3416: tab-7 item 19, then the tall bar image dragged from the left edge into the slide area.
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3416 : public CRibbonQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_01, &M::BuildPanel_07}, .shownPanel = 0, .tab = 1},
                        {{item(1524), next(1)}}, {item(1524), tabButton(6)});
            break;
        case 2:
            dragImage({.size = {17, 351}, .source = range(2, 18, 158, 508), .drop = range(34, 300, 161, 502),
                       .outcome = next(1)});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3416, 3416)

// Question 3380: three steps through tab 1's paragraph drop-downs: a sub-menu of bk_01_42, an item of
// bk_01_43 and a sub-menu of bk_01_43, each on a ribbon of its own frame.
#include "ShapeOutline.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3380 : public CShapeRibbonQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenus[0],
                        {.builders = {&M::BuildPanel_01, &M::BuildPanel_01_42, &M::BuildPanel_01_42_12}, .context = kDrawingToolsContext, .shownPanel = 0, .tab = 1, .getter = kOwnFrame},
                        {{item(619), next(1)}}, {item(41), item(581), item(619), tabButton(0)});
            break;
        case 2:
            outlineColour(m_pMenus[1], 695);
            break;
        case 3:
            outlineWeight(m_pMenus[2]);
            break;
        }
    }

private:
    M* m_pMenus[3] {};
};

REGISTER_QUESTION(CTM3380, 3380)

// Question 3374: a hot spot, then four steps through tab 1's paragraph drop-downs bk_01_42 and bk_01_43
// and two sub-menus of the second, each on a ribbon of its own frame.
#include "ShapeOutline.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3374 : public CShapeRibbonQuestion {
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
            ribbonFrame(m_pMenus[0], {.builders = {&M::BuildPanel_01, &M::BuildPanel_01_42}, .context = kDrawingToolsContext, .shownPanel = 0, .tab = 1, .getter = kOwnFrame},
                        {{item(569), next(1)}}, {item(41), item(569), tabButton(0)});
            break;
        case 3:
            outlineColour(m_pMenus[1], 702);
            break;
        case 4:
            outlineWeight(m_pMenus[2]);
            break;
        case 5:
            ribbonFrame(m_pMenus[3],
                        {.builders = {&M::BuildPanel_01, &M::BuildPanel_01_43, &M::BuildPanel_01_43_11}, .context = kDrawingToolsContext, .shownPanel = 0, .tab = 2, .getter = kOwnFrame},
                        {{item(727), next(1)}}, {item(42), item(708), item(727), tabButton(0)});
            break;
        }
    }

private:
    M* m_pMenus[4] {};
};

REGISTER_QUESTION(CTM3374, 3374)

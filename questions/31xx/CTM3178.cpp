// Question 3178: two frames, each with a ribbon of its own: item 5 of sub-menu bk_01_40_08, then item 2 of
// sub-menu bk_01_40_09, both under the Home tab's drop-down bk_01_40.
#include "QuestionFactory.h"
#include "RibbonSetups.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3178 : public CRibbonQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu,
                        homeTab({&M::BuildPanel_01_40_08, &M::BuildPanel_01_40, &M::BuildPanel_01},
                                GetterStyle::FrameSelecting),
                        {{item(439), next(1)}}, {item(39), item(432), item(439), tabButton(0)});
            break;
        case 2:
            ribbonFrame(m_pMenu2,
                        homeTab({&M::BuildPanel_01_40_09, &M::BuildPanel_01_40, &M::BuildPanel_01},
                                GetterStyle::FrameSelecting),
                        {{item(448), next(1)}}, {item(39), item(448), item(433), tabButton(0)});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    M* m_pMenu2 { nullptr };
};

REGISTER_QUESTION(CTM3178, 3178)

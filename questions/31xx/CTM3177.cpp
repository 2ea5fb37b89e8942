// Question 3177: two frames, each with a ribbon of its own: item 7, then item 4 of sub-menu bk_01_40_08
// under the Home tab's drop-down bk_01_40.
#include "QuestionFactory.h"
#include "RibbonSetups.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3177 : public CRibbonQuestion {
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
                        {{item(441), next(1)}}, {item(39), item(432), item(441), tabButton(0)});
            break;
        case 2:
            ribbonFrame(m_pMenu2,
                        homeTab({&M::BuildPanel_01_40_08, &M::BuildPanel_01_40, &M::BuildPanel_01},
                                GetterStyle::FrameSelecting),
                        {{item(438), next(1)}}, {item(39), item(438), item(432), tabButton(0)});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    M* m_pMenu2 { nullptr };
};

REGISTER_QUESTION(CTM3177, 3177)

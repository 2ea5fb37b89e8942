// Question 3168: two frames, each with a ribbon of its own: item 3 of sub-menu bk_01_44_03, then item 5 of
// sub-menu bk_01_44_05, both under the Home tab's drop-down bk_01_44.
#include "QuestionFactory.h"
#include "RibbonSetups.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3168 : public CRibbonQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu,
                        homeTab({&M::BuildPanel_01_44_03, &M::BuildPanel_01_44, &M::BuildPanel_01},
                                GetterStyle::FrameSelecting),
                        {{item(787), next(1)}}, {item(43), item(743), item(787), tabButton(0)});
            break;
        case 2:
            ribbonFrame(m_pMenu2,
                        homeTab({&M::BuildPanel_01_44_05, &M::BuildPanel_01_44, &M::BuildPanel_01},
                                GetterStyle::FrameSelecting),
                        {{item(852), next(1)}}, {item(43), item(745), item(852), tabButton(0)});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    M* m_pMenu2 { nullptr };
};

REGISTER_QUESTION(CTM3168, 3168)

// Question 3169: two frames, each with a ribbon of its own: item 41 of the Home tab's drop-down bk_01_41,
// then item 5 of sub-menu bk_01_44_07 under drop-down bk_01_44.
#include "QuestionFactory.h"
#include "RibbonSetups.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3169 : public CRibbonQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, homeTab({&M::BuildPanel_01_41, &M::BuildPanel_01}, GetterStyle::FrameSelecting),
                        {{item(492), next(1)}}, {item(40), item(492), tabButton(0)});
            break;
        case 2:
            ribbonFrame(m_pMenu2,
                        homeTab({&M::BuildPanel_01_44_07, &M::BuildPanel_01_44, &M::BuildPanel_01},
                                GetterStyle::FrameSelecting),
                        {{item(873), next(1)}}, {item(43), item(747), item(873), tabButton(0)});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    M* m_pMenu2 { nullptr };
};

REGISTER_QUESTION(CTM3169, 3169)

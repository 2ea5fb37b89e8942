// Question 3170: two frames, each with a ribbon of its own, the first on the Insert tab, the second on the
// Home tab the first left: item 13 of sub-menu bk_01_44_06, then item 1 of sub-menu bk_01_40_09, both
// reached from the Home tab. Only a double click
// on the frame closes the open drop-downs.
#include "QuestionFactory.h"
#include "RibbonSetups.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3170 : public CRibbonQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            // The selected shape brings its drawing tools.
            ribbonFrame(m_pMenu,
                        {.builders = {&M::BuildPanel_01_44_06, &M::BuildPanel_01_44, &M::BuildPanel_01, &M::BuildPanel_02},
                         .context = kDrawingToolsContext, .getter = GetterStyle::FrameSelecting},
                        {{item(867), next(1)}}, {item(43), item(746), item(867), tabButton(0)}, CloseOn::Nowhere);
            onDoubleClick(closeOnClick({ribbonCloser()}));
            break;
        case 2:
            // On the home tab the first step left.
            ribbonFrame(m_pMenu2,
                        {.builders = {&M::BuildPanel_01_40_09, &M::BuildPanel_01_40, &M::BuildPanel_01},
                         .context = kDrawingToolsContext, .shownPanel = 0, .tab = 1, .getter = GetterStyle::FrameSelecting},
                        {{item(447), next(1)}}, {item(39), item(433), item(447), tabButton(0)}, CloseOn::Nowhere);
            onDoubleClick(closeOnClick({ribbonCloser()}));
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    M* m_pMenu2 { nullptr };
};

REGISTER_QUESTION(CTM3170, 3170)

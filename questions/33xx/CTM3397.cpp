// Question 3397: tab-3 item btn_03_10 (tab 3 marked while tab 1's panel shows), tab-1 item btn_01_04, then
// the slide's hot spot; each ribbon frame has its own ribbon.
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3397 : public CRibbonQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu,
                        {.builders = {&M::BuildPanel_03, &M::BuildPanel_01}, .context = kDrawingToolsContext,
                         .shownPanel = 0, .tab = 1, .getter = GetterStyle::FrameSelecting},
                        {{item(1264), next(1)}}, {item(1264), tabButton(2)});
            break;
        case 2:
            // On the design tab the theme was picked from.
            ribbonFrame(m_pMenu2,
                        {.builders = {&M::BuildPanel_01, &M::BuildPanel_03}, .context = kDrawingToolsContext,
                         .shownPanel = kDesignPanel, .tab = 3, .getter = GetterStyle::FrameSelecting},
                        {{item(3), next(1)}}, {item(3), tabButton(0)});
            break;
        case 3:
            onLeftDown(hotSpot(0, 1));
            break;
        }
    }

private:
    static constexpr int kDesignPanel = 49;  // tab 3's panel bk_03
    M* m_pMenu { nullptr };
    M* m_pMenu2 { nullptr };
};

REGISTER_QUESTION(CTM3397, 3397)

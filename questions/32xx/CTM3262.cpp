// Question 3262: the chart selected, then item 4 of the chart-element drop-down of chart-tools tab 11 (in
// the checked faces of the store) or, as method 2, a press on the element itself.
#include "ChartToolFrames.h"
#include "QuestionFactory.h"
#include "SharedFaces.h"

namespace q3262 {
using namespace chart;
using kit::item;
using kit::tabButton;
inline constexpr RibbonStep kElement { .context = kChartContext,
                                       .builders = {&M::BuildPanel_Tubiao_11, &M::BuildPanel_Tubiao_11_01},
                                       .shownPanel = kTab11Panel, .tab = 11, .target = 2858,
                                       .blinking = {item(2834), item(2858), tabButton(10), kNoButton} };
}  // namespace q3262

class CTM3262 : public CChartQuestion {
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
            stepFrame(m_pMenu, q3262::kElement);
            kit::giveSharedFaces(m_pMenu->m_pItems[2858], "menu_tubiao\\btn_11_01_01_ck");
            onLeftDown(hotSpot(0, 2));
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3262, 3262)

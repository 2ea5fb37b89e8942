// Question 3252: the chart selected, then chart-tools item 1 or item 6 of the chart's context menu, two
// dialog pages' hot spots and OK.
#include "ChartToolFrames.h"
#include "PopupsApplyToObject.h"
#include "QuestionFactory.h"

namespace q3252 {
using namespace chart;
using kit::item;
using kit::tabButton;
inline constexpr RibbonStep kChangeType { .context = kChartContext, .builders = {&M::BuildPanel_Tubiao_10},
                                          .shownPanel = kTab10Panel, .tab = 10, .target = 2756,
                                          .blinking = {item(2756), tabButton(9), kNoButton, kNoButton} };
}  // namespace q3252

using kit::go;

class CTM3252 : public CChartQuestion {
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
            stepWithMenu(m_pMenu, q3252::kChangeType, m_pPopup, g_pfnGetPopPPTCelltubiao, {kit::range(447, 740, 234, 430)}, 5);
            break;
        case 3:
        case 4:
            dialogPage({{"btn_ok", 631, 448, go(1, 2)}, {"btn_quxiao", 715, 448, go(1, 2)}});
            onLeftDown(hotSpot(0, 1));
            break;
        case 5:
            dialogPage({{"btn_ok", 631, 448, go(1, 6)}, {"btn_quxiao", 715, 448, go(1, 2)}}, true);
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CPopPPTCelltubiao* m_pPopup { nullptr };
};

REGISTER_QUESTION(CTM3252, 3252)

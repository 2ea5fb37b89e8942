// Question 3261: the chart selected, item 4 of the trendline drop-down of chart-tools tab 11, then a
// dialog page's hot spot and OK.
#include "ChartToolFrames.h"
#include "QuestionFactory.h"

namespace q3261 {
using namespace chart;
using kit::item;
using kit::tabButton;
// Tab 11's item ids follow on from 2833, so the 18 in BuildPanel_Tubiao_11_18 matches item 2851
// (2833 + 18), the button that blinks before the target 3031.
inline constexpr RibbonStep kTrendline { .context = kChartContext,
                                         .builders = {&M::BuildPanel_Tubiao_11, &M::BuildPanel_Tubiao_11_18},
                                         .shownPanel = kTab11Panel, .tab = 11, .target = 3031,
                                         .blinking = {item(2851), item(3031), tabButton(10), kNoButton} };
}  // namespace q3261

using kit::go;

class CTM3261 : public CChartQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        // A true result means the frame was one of the steps ahead of the dialog and is already
        // set up, so the switch starts at 3.
        if (chartThenStep(n, m_pMenu, q3261::kTrendline))
            return;
        switch (n) {
        // OK and Cancel both lead back to frame 2 here; the hot spot is the way forward.
        case 3:
            dialogPage({{"btn_ok", 438, 347, go(1, 2)}, {"btn_quxiao", 522, 347, go(1, 2)}});
            onLeftDown(hotSpot(0, 1));
            break;
        // The buttons keep their places from frame 3, but OK now goes on to frame 5.
        case 4:
            dialogPage({{"btn_ok", 438, 347, go(1, 5)}, {"btn_quxiao", 522, 347, go(1, 2)}}, true);
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3261, 3261)

// Question 3274: item 27 of the theme gallery of tab 3, a hot spot of the dialog it opens, then
// btn_yingyong.
#include "ChartToolFrames.h"
#include "QuestionFactory.h"

namespace q3274 {
using namespace chart;
using kit::item;
using kit::tabButton;
// Gallery ids follow on from 1339, so item 27 is 1366. The button 1272 has to match the drop-down
// built by BuildPanel_03_18.
inline constexpr RibbonStep kThemes { .builders = {&M::BuildPanel_03, &M::BuildPanel_03_18, &M::BuildPanel_02},
                                      .shownPanel = kTab3Panel, .tab = 3, .target = 1366,
                                      .blinking = {item(1272), item(1366), tabButton(2), kNoButton} };
}  // namespace q3274

using kit::go;

class CTM3274 : public CChartQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            stepFrame(m_pMenu, q3274::kThemes);
            // Only Cancel is set up on this page; btn_yingyong comes with the next one, after the
            // hot spot has been pressed.
            break;
        case 2:
            dialogPage({{"btn_quxiao", 816, 488, go(1, 1)}});
            onLeftDown(hotSpot(0, 1));
            break;
        // btn_yingyong goes on to frame 4, while Cancel returns to frame 1 and the gallery has to
        // be opened again.
        case 3:
            dialogPage({{"btn_yingyong", 733, 489, go(1, 4)}, {"btn_quxiao", 816, 488, go(1, 1)}}, true);
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3274, 3274)

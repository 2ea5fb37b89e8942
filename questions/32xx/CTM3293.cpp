// Question 3293: item 5 of the slide master's drop-down bk_10_07 (insert a placeholder), then a rectangle
// drawn from (398, 256) to (793, 349), each end within 50 pixels.
#include "ChartToolFrames.h"
#include "QuestionFactory.h"

namespace q3293 {
using namespace chart;
using kit::item;
using kit::tabButton;
// Two frames in sequence: a ribbon click, then a drag judged by where it starts and ends. kStart
// and kEnd supply the points for frame 2, so moving one of them moves its tolerance with it.
inline constexpr RibbonStep kPlaceholder { .context = 8, .builders = {&M::BuildPanel_Muban_10, &M::BuildPanel_Muban_10_07},
                                           .shownPanel = kMasterPanel, .target = 10140,
                                           .blinking = {item(10123), item(10140), tabButton(9), kNoButton} };
inline constexpr CPoint kStart { 398, 256 };
inline constexpr CPoint kEnd { 793, 349 };
}  // namespace q3293

class CTM3293 : public CChartQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            stepFrame(m_pMenu, q3293::kPlaceholder);
            break;
        case 2:
            onMouseMove(crossOver({kit::square(q3293::kStart, 200)}));
            // With a reach of 50 around kEnd, the release counts for x from about 743 to 843 and y
            // from about 299 to 399.
            drawShape({.start = q3293::kStart, .startReach = 50, .overlayTarget = q3293::kEnd,
                       .end = kit::square(q3293::kEnd, 50), .outcome = kit::next(1)});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3293, 3293)

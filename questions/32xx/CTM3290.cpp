// Question 3290: item 5 of view tab 7 (the slide master), a layout selected by a hot spot, then item 3 of
// the master's tab or the Delete key; each ribbon answers its getter on its own frame only.
#include "ChartToolFrames.h"
#include "QuestionFactory.h"

namespace q3290 {
using namespace chart;
using kit::item;
using kit::tabButton;
inline constexpr RibbonStep kDeleteLayout { .context = 8, .builders = {&M::BuildPanel_Muban_10}, .shownPanel = kMasterPanel,
                                            .target = 10119, .blinking = {item(10119), tabButton(9), kNoButton, kNoButton} };
}  // namespace q3290

class CTM3290 : public CChartQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            stepFrame(m_pMenu, chart::kSlideMasterView, kit::GetterStyle::FrameSelecting);
            break;
        case 2:
            onLeftDown(hotSpot(0, 1));
            break;
        case 3:
            stepFrame(m_pMenu2, q3290::kDeleteLayout, kit::GetterStyle::FrameSelecting);
            onKey(VK_DELETE, VK_DELETE, kit::next(2));
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    M* m_pMenu2 { nullptr };
};

REGISTER_QUESTION(CTM3290, 3290)

// Question 3253: the chart selected, the title placed above the chart from chart-tools tab 11, then the
// title "软件销售" typed over "图表标题" and confirmed by a click beside it. The title box scrolls sideways:
// at this font a box of its width would refuse the title's last character.
#include "ChartToolFrames.h"
#include "EditEx.h"
#include "QuestionFactory.h"

namespace q3253 {
using namespace chart;
using kit::item;
using kit::tabButton;
inline constexpr RibbonStep kTitleAbove { .context = kChartContext,
                                          .builders = {&M::BuildPanel_Tubiao_11, &M::BuildPanel_Tubiao_11_07},
                                          .shownPanel = kTab11Panel, .tab = 11, .target = 2957,
                                          .blinking = {item(2840), item(2957), tabButton(10), kNoButton} };
}  // namespace q3253

class CTM3253 : public CChartQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (chartThenStep(n, m_pMenu, q3253::kTitleAbove))
            return;
        switch (n) {
        case 3:
            m_pTitle = edit(CRect(567, 246, 620, 260), "图表标题", kit::EditStyle::AutoScroll);
            onLeftDown(areaClick(kit::range(169, 1020, 164, 500), kit::next(1), kit::textIs(m_pTitle, {"软件销售"})));
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CEditEx* m_pTitle { nullptr };
};

REGISTER_QUESTION(CTM3253, 3253)

// Question 3267: the chart selected, chart-tools item 2 (save as template), then the file name
// "销售表.crtx" typed over "图表1.crtx" and saved.
#include "ChartToolFrames.h"
#include "EditEx.h"
#include "QuestionFactory.h"

namespace q3267 {
using namespace chart;
using kit::item;
using kit::tabButton;
inline constexpr RibbonStep kSaveTemplate { .context = kChartContext, .builders = {&M::BuildPanel_Tubiao_10},
                                            .shownPanel = kTab10Panel, .tab = 10, .target = 2757,
                                            .blinking = {item(2757), tabButton(9), kNoButton, kNoButton} };
}  // namespace q3267

class CTM3267 : public CChartQuestion {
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
            stepFrame(m_pMenu, q3267::kSaveTemplate);
            break;
        case 3:
            m_pName = edit(CRect(333, 430, 788, 444), "图表1.crtx");
            confirmButton("btn_save", 733, 489, kit::next(1), kit::textIs(m_pName, {"销售表.crtx"}));
            dialogPage({{"btn_quxiao", 816, 488, kit::go(1, 2)}});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CEditEx* m_pName { nullptr };
};

REGISTER_QUESTION(CTM3267, 3267)

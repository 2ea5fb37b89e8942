// Question 3280: item 15 of tab panel 3 judged in place of its drop-down, then item 2 of the style menu
// opened right of the stage's edge (so always placed left of the cursor).
#include "ChartToolFrames.h"
#include "PopupsPizhuToZiti.h"
#include "QuestionFactory.h"

namespace q3280 {
using namespace chart;
using kit::item;
using kit::tabButton;
inline constexpr RibbonStep kBackground { .builders = {&M::BuildPanel_03, &M::BuildPanel_02}, .shownPanel = kTab3Panel,
                                          .tab = 3, .target = 1269,
                                          .blinking = {item(1269), tabButton(2), kNoButton, kNoButton} };
inline constexpr kit::Area kStyleTrigger = kit::range(844, 926, 156, 218);
}  // namespace q3280

class CTM3280 : public CChartQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            stepFrame(m_pMenu, q3280::kBackground);
            break;
        case 2:
            m_pPopup = component<CPopPPTYangshi>(g_pfnGetPopPPTYangshi, kit::GetterStyle::LastStored, 23, 361);
            onRightDown(contextMenu(m_pPopup, {q3280::kStyleTrigger}));
            judgeItem(m_pPopup, m_pPopup->m_pItems[1], kit::next(1));
            blink({m_pPopup->m_pItems[1]});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CPopPPTYangshi* m_pPopup { nullptr };
};

REGISTER_QUESTION(CTM3280, 3280)

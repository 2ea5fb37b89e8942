// Question 3278: item 3 of a theme's context menu (opened on 沉稳, the design tab's third theme), then btn_yes
// of the box that asks.
#include "ChartToolFrames.h"
#include "PopupsPizhuToZiti.h"
#include "QuestionFactory.h"

using kit::go;

class CTM3278 : public CChartQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            m_pPopup = component<CPopPPTZhuti>(g_pfnGetPopPPTZhuti, kit::GetterStyle::LastStored, 23, 361);
            onRightDown(contextMenu(m_pPopup, {kit::range(334, 403, 63, 121)}));
            judgeItem(m_pPopup, m_pPopup->m_pItems[2], kit::next(1));
            blink({m_pPopup->m_pItems[2]});
            break;
        case 2:
            blink({dialogPage({{"btn_yes", 437, 331, go(1, 3)}, {"btn_no", 525, 331, go(1, 1)}}).front()});
            break;
        }
    }

private:
    CPopPPTZhuti* m_pPopup { nullptr };
};

REGISTER_QUESTION(CTM3278, 3278)

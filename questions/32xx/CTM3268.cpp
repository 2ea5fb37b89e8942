// Question 3268: chart-tools item 1 (the change-type dialog holds the templates button), the templates folder managed, a template selected and deleted through
// its context menu or the Delete key, and the deletion confirmed.
#include "ChartToolFrames.h"
#include "PopupsApplyToObject.h"
#include "QuestionFactory.h"

using kit::go;

class CTM3268 : public CChartQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            stepFrame(m_pMenu, chart::kChangeType);
            break;
        case 2:
            dialogPage({{"btn_guanli", 237, 448, go(1, 3)}, {"btn_ok", 631, 448, go(1, 1)}, {"btn_quxiao", 715, 448, go(1, 1)}}, true);
            break;
        case 3:
            onLeftDown(hotSpot(0, 1));
            break;
        case 4:
            m_pPopup = component<CPopPPTCellguanli>(g_pfnGetPopPPTCellguanli, kit::GetterStyle::LastStored, 23, 361);
            onRightDown(contextMenu(m_pPopup, {kit::range(276, 460, 118, 173)}));
            judgeItem(m_pPopup, m_pPopup->m_pItems[5], kit::next(1));
            blink({m_pPopup->m_pItems[5]});
            onKey(VK_DELETE, VK_DELETE, kit::next(2));
            break;
        case 5:
            dialogPage({{"btn_yes", 542, 306, go(1, 6)}, {"btn_no", 629, 306, go(1, 4)}}, true);
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CPopPPTCellguanli* m_pPopup { nullptr };
};

REGISTER_QUESTION(CTM3268, 3268)

// Question 3265: a data series' format dialog from chart-tools tab 11 or the series menu (opened on any of
// its four columns), one radio setting, three pages passed by hot spots and the dialog closed.
#include "ButtonEx.h"
#include "ChartToolFrames.h"
#include "PopupsApplyToObject.h"
#include "QuestionFactory.h"

using kit::go;
using kit::next;

class CTM3265 : public CChartQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            stepWithMenu(m_pMenu, chart::kFormatSelection, m_pPopup, g_pfnGetPopPPTCellshuju,
                         {kit::range(495, 511, 284, 363), kit::range(525, 543, 318, 367), kit::range(559, 573, 304, 370),
                          kit::range(590, 607, 290, 374)},
                         7);
            break;
        case 2:
        case 4:
        case 5:
            closeButton();
            onLeftDown(hotSpot(0, 1));
            break;
        case 3: {
            radio(CRect(379, 94, 391, 107), true);
            radio(CRect(379, 112, 391, 124), false);
            CButtonEx* c = radio(CRect(379, 130, 391, 143), false);
            radio(CRect(379, 149, 391, 161), false);
            radio(CRect(379, 166, 391, 178), false, 1);
            judge(c, next(1), kit::checkIs(c, 1));
            closeButton();
            break;
        }
        case 6:
            dialogPage({{"btn_close", 655, 517, go(1, 7)}}, true);
            break;
        }
    }

private:
    void closeButton() { dialogPage({{"btn_close", 655, 517, go(1, 1)}}); }

    M* m_pMenu { nullptr };
    CPopPPTCellshuju* m_pPopup { nullptr };
};

REGISTER_QUESTION(CTM3265, 3265)

// Question 3263: a chart element's format dialog from chart-tools tab 11 or the cell menu, three radio
// settings with the values 4, 2 and 2, and the dialog closed. Radio A opens the group of frames 3 and 4
// (B in the Part), so that B's click can leave A unchecked as the judges require.
#include "ButtonEx.h"
#include "ChartToolFrames.h"
#include "EditEx.h"
#include "PopupsApplyToObject.h"
#include "QuestionFactory.h"

using kit::checkIs;
using kit::go;
using kit::next;
using kit::textIs;

class CTM3263 : public CChartQuestion {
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
            stepWithMenu(m_pMenu, chart::kFormatSelection, m_pPopup, g_pfnGetPopPPTCell, {kit::range(458, 485, 263, 374)}, 8);
            break;
        case 3: {
            CButtonEx* a = radio(CRect(474, 134, 487, 147), true, 1);
            CButtonEx* b = radio(CRect(547, 134, 560, 147), false);
            judge(b, next(1), kit::allOf({checkIs(a, 0), checkIs(b, 1)}));
            closeButton();
            break;
        }
        case 4: {
            CEditEx* value = edit(CRect(622, 134, 713, 147), "1.0");
            CButtonEx* a = radio(CRect(474, 155, 487, 168), true, 1);
            CButtonEx* b = radio(CRect(547, 154, 560, 168), false);
            judge(b, next(1), kit::allOf({checkIs(a, 0), checkIs(b, 1), textIs(value, {"4"})}));
            closeButton();
            break;
        }
        case 5: {
            CEditEx* value = edit(CRect(622, 155, 713, 169), "0.2");
            radio(CRect(385, 353, 397, 366), true, 1);
            CButtonEx* b = radio(CRect(385, 371, 397, 385), false);
            radio(CRect(385, 392, 397, 405), false);
            judge(b, next(1), kit::allOf({checkIs(b, 1), textIs(value, {"2"})}));
            closeButton();
            break;
        }
        case 6: {
            CEditEx* value = edit(CRect(490, 373, 581, 387), "0.0");
            confirmButton("btn_close", 661, 517, next(1), textIs(value, {"2"}));
            break;
        }
        }
    }

private:
    void closeButton() { dialogPage({{"btn_close", 661, 517, go(1, 2)}}); }

    M* m_pMenu { nullptr };
    CPopPPTCell* m_pPopup { nullptr };
};

REGISTER_QUESTION(CTM3263, 3263)

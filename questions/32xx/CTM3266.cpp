// Question 3266: the chart's format dialog from chart-tools tab 11 or the chart's context menu, one radio
// setting, two pages passed by hot spots and the dialog closed.
#include "ButtonEx.h"
#include "ChartToolFrames.h"
#include "PopupsApplyToObject.h"
#include "QuestionFactory.h"

using kit::go;
using kit::next;

class CTM3266 : public CChartQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        // Frame 5 shares this case rather than that of frame 4 because it sets up no close button,
        // only the hot spot.
        case 1:
        case 5:
            onLeftDown(hotSpot(0, 1));
            break;
        case 2:
            stepWithMenu(m_pMenu, chart::kFormatSelection, m_pPopup, g_pfnGetPopPPTCelltubiao, {kit::range(449, 772, 231, 452)}, 12);
            break;
        // Five radios 18 or 19 pixels apart; the first starts checked and the fourth must end up
        // checked. Only the fourth is kept in a variable, since the judge reads no other.
        case 3: {
            radio(CRect(379, 94, 391, 107), true);
            radio(CRect(379, 112, 391, 124), false);
            radio(CRect(379, 130, 391, 143), false);
            CButtonEx* d = radio(CRect(379, 149, 391, 161), false);
            radio(CRect(379, 166, 391, 178), false, 1);
            judge(d, next(1), kit::checkIs(d, 1));
            closeButton();
            break;
        }
        case 4:
            closeButton();
            onLeftDown(hotSpot(0, 1));
            break;
        // The close button is at the same place as in closeButton(), but here it finishes the
        // dialog by going to frame 7 instead of back to frame 2.
        case 6:
            dialogPage({{"btn_close", 655, 517, go(1, 7)}}, true);
            break;
        }
    }

private:
    // For frames 3 and 4, where closing is premature and leads back to the frame that opens the
    // dialog.
    void closeButton() { dialogPage({{"btn_close", 655, 517, go(1, 2)}}); }

    M* m_pMenu { nullptr };
    CPopPPTCelltubiao* m_pPopup { nullptr };
};

REGISTER_QUESTION(CTM3266, 3266)

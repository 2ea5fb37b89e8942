// Question 3282: the background-format dialog from drop-down bk_03_15 or tab panel 3, two pages passed by
// hot spots, btn_all and btn_close.
#include "ChartToolFrames.h"
#include "QuestionFactory.h"

using kit::go;

class CTM3282 : public CChartQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            backgroundFormatFrame(m_pMenu);
            break;
        case 2:
            dialogPage({{"btn_close", 537, 473, go(1, 1)}});
            onLeftDown(hotSpot(0, 1));
            break;
        case 3:
            onLeftDown(hotSpot(0, 1));
            break;
        case 4:
            blink({dialogPage({{"btn_all", 632, 473, go(1, 5)}, {"btn_close", 537, 473, go(1, 1)}}).front()});
            break;
        case 5:
            blink({dialogPage({{"btn_close", 537, 473, go(1, 6)}}).front()});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3282, 3282)

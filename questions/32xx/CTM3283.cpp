// Question 3283: the background-format dialog from drop-down bk_03_15 or tab panel 3, btn_file, a picture
// chosen by a hot spot and inserted, and btn_close.
#include "ChartToolFrames.h"
#include "QuestionFactory.h"

using kit::go;

class CTM3283 : public CChartQuestion {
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
            blink({dialogPage({{"btn_file", 386, 254, go(1, 3)}, {"btn_close", 537, 473, go(1, 1)}}).front()});
            break;
        case 3:
            dialogPage({{"btn_quxiao", 816, 488, go(1, 2)}});
            onLeftDown(hotSpot(0, 1));
            break;
        case 4:
            blink({dialogPage({{"btn_insert", 713, 489, go(1, 5)}, {"btn_quxiao", 816, 488, go(1, 2)}}).front()});
            break;
        case 5:
            blink({dialogPage({{"btn_close", 537, 473, go(1, 6)}}).front()});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3283, 3283)

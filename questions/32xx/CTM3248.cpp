// Question 3248: chart-tools item 4 (in its checked faces) opens the spreadsheet window; its tab-2 item 20,
// then a dialog of four pages with btn_you, btn_liunan, a hot spot and btn_insert.
#include "ChartToolFrames.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3248 : public CChartQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (dataSheetFrames(n, m_pMenu, m_pSheet, 686))
            return;
        switch (n) {
        case 3:
            dialogPage({{"btn_you", 65, 141, go(1, 4)}, {"btn_ok", 353, 402, go(1, 2)}, {"btn_quxiao", 437, 402, go(1, 2)}}, true);
            break;
        case 4:
            dialogPage({{"btn_liunan", 353, 183, go(1, 5)}, {"btn_ok", 353, 402, go(1, 2)}, {"btn_quxiao", 437, 402, go(1, 2)}}, true);
            break;
        case 5:
            dialogPage({{"btn_quxiao", 816, 488, go(1, 4)}});
            onLeftDown(hotSpot(0, 1));
            break;
        case 6:
            dialogPage({{"btn_insert", 733, 489, go(1, 7)}, {"btn_quxiao", 816, 488, go(1, 4)}}, true);
            break;
        case 7:
            dialogPage({{"btn_ok", 353, 402, go(1, 8)}, {"btn_quxiao", 437, 402, go(1, 2)}}, true);
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CMenu_Excel07Main* m_pSheet { nullptr };
};

REGISTER_QUESTION(CTM3248, 3248)

// Question 3249: chart-tools item 4 (in its checked faces) opens the spreadsheet window; its tab-2 item 15,
// then a dialog whose list is scrolled half way down, a hot spot, OK and a last hot spot.
#include "ChartToolFrames.h"
#include "QuestionFactory.h"
#include "ScrollBarEx.h"

using namespace kit;

class CTM3249 : public CChartQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (dataSheetFrames(n, m_pMenu, m_pSheet, 681))
            return;
        switch (n) {
        case 3:
            m_pScroll = scrollBar(CRect(529, 207, 544, 353), 50, 0);
            judgeScroll(m_pScroll, next(1), scrollAtLeast(m_pScroll, 25));
            dialogPage({{"btn_quxiao", 594, 397, go(1, 2)}});
            break;
        case 4:
            dialogPage({{"btn_quxiao", 594, 397, go(1, 2)}});
            onLeftDown(hotSpot(0, 1));
            break;
        case 5:
            dialogPage({{"btn_ok", 510, 397, go(1, 6)}, {"btn_quxiao", 594, 397, go(1, 2)}}, true);
            break;
        case 6:
            onLeftDown(hotSpot(0, 1));
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CMenu_Excel07Main* m_pSheet { nullptr };
    CScrollBarEx* m_pScroll { nullptr };
};

REGISTER_QUESTION(CTM3249, 3249)

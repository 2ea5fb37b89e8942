// Question 3247: item 14 of the chart menu, then its dialog over seven frames: the list scrolled to 15 or
// further, two spots, btn_tian, a spot and btn_ok; every other OK or Cancel goes back to frame 1. Frame 8
// takes a click on the chart beside the dialog.
#include "DialogControls.h"
#include "QuestionFactory.h"
#include "ScrollBarEx.h"

using namespace kit;

class CTM3247 : public CDialogControlsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            m_pPopup = component<CPopPPTTubiao>(g_pfnGetPopPPTTubiao, GetterStyle::LastStored, 23, 361);
            onRightDown(contextMenu(m_pPopup, {range(550, 622, 206, 296), range(620, 837, 206, 226)}));
            judgeItem(m_pPopup, m_pPopup->m_pItems[13], next(1));
            blink({m_pPopup->m_pItems[13]});
            break;
        case 2:
            m_pScrollBar = scrollBar(CRect(716, 232, 731, 305), 50, 0);
            judgeScroll(m_pScrollBar, next(1), scrollAtLeast(m_pScrollBar, 15));
            okCancel(817, 539, go(1, 1));
            break;
        case 3:
            okCancel(817, 539, go(1, 1));
            onLeftDown(hotSpot(0, 1));
            break;
        case 4:
        case 6:
            okCancel(817, 539, go(1, 1));
            onLeftDown(hotSpot(0, 1));
            break;
        case 5:
            blink({buttonRow({{"btn_tian", 582, 171, go(1, 6)}}).front()}, true);
            okCancel(817, 539, go(1, 1));
            break;
        case 7:
            blink({okCancel(817, 539, go(1, 8)).front()}, true);
            break;
        case 8:
            onLeftDown(areaClick(range(551, 1001, 316, 528), next(1)));
            onLeftDown(areaClick(range(838, 1002, 209, 312), next(1)));
            break;
        }
    }

private:
    CPopPPTTubiao* m_pPopup { nullptr };
    CScrollBarEx* m_pScrollBar { nullptr };
};

REGISTER_QUESTION(CTM3247, 3247)

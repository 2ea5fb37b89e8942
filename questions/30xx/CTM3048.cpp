// Question 3048: item btn_07_01 of ribbon tab 7 or a hot spot; then item btn_05_02 of tab 5, a hot spot
// or Shift+F5. Each frame has a ribbon of its own, and the ribbon callbacks act on the one shown.
#include "CQuestion.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3048 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonStep(&CMenu_PPT07Main::BuildPanel_07, 1506, 6, kInsertPanel, 2);
            break;
        case 2:
            // On the view tab the first step's first way left.
            ribbonStep(&CMenu_PPT07Main::BuildPanel_05, 1457, 4, kViewPanel, 7, &CMenu_PPT07Main::BuildPanel_07);
            onKey(VK_F5, VK_SHIFT, next(3));
            break;
        }
    }

private:
    static constexpr int kInsertPanel = 40, kViewPanel = 67;
    void ribbonStep(CMenu_PPT07Main::Builder tabPanel, int item, int tabButton, int shownPanel, int shownTab,
                    CMenu_PPT07Main::Builder shownTabPanel = &CMenu_PPT07Main::BuildPanel_02)
    {
        CMenu_PPT07Main* menu = ribbon<CMenu_PPT07Main>(g_pfnGetMenu_PPT07Main, 0, {tabPanel, shownTabPanel}, shownPanel,
                                                        shownTab, GetterStyle::FrameSelecting);
        judgeItem(menu, menu->m_pItems[item], next(1));
        blink({menu->m_pItems[item], menu->m_pTabButtons[tabButton]});
        onLeftDown(closeOnClickOf(menu));
        onLeftDown(hotSpot(0, 2));
    }
};

REGISTER_QUESTION(CTM3048, 3048)

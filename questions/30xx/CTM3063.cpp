// Question 3063: item 2 of drop-down bk_07_20 of ribbon tab 7; then item btn_07_17, on a ribbon of its own
// frame (the ribbon callbacks act on the one shown); then a hot spot.
#include "CQuestion.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3063 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonStep({&CMenu_PPT07Main::BuildPanel_07_20, &CMenu_PPT07Main::BuildPanel_07,
                        &CMenu_PPT07Main::BuildPanel_02},
                       {1528, 1525}, kInsertPanel, 2);
            break;
        case 2:
            // On the view tab the first step left.
            ribbonStep({&CMenu_PPT07Main::BuildPanel_07, &CMenu_PPT07Main::BuildPanel_02}, {1522}, kViewPanel, 7);
            break;
        case 3:
            onLeftDown(hotSpot(0, 1));
            break;
        }
    }

private:
    // The first item is judged; the items, then tab 7, blink.
    static constexpr int kInsertPanel = 40, kViewPanel = 67;
    void ribbonStep(std::initializer_list<CMenu_PPT07Main::Builder> builders, std::initializer_list<int> items,
                    int shownPanel, int tab)
    {
        CMenu_PPT07Main* menu = ribbon<CMenu_PPT07Main>(g_pfnGetMenu_PPT07Main, 0, builders, shownPanel, tab,
                                                        GetterStyle::FrameSelecting);
        judgeItem(menu, menu->m_pItems[*items.begin()], next(1));
        for (const int item : items)
            blink({menu->m_pItems[item]});
        blink({menu->m_pTabButtons[6]});
        onLeftDown(closeOnClickOf(menu));
    }
};

REGISTER_QUESTION(CTM3063, 3063)

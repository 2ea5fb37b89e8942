// Question 3056: two hot spots; item 13 of drop-down bk_01_10, then item 15 of drop-down bk_01_11, each on
// a ribbon of its own frame (the ribbon callbacks act on the one shown).
#include "CQuestion.h"
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;

class CTM3056 : public CQuestion {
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
            onPlaceholderBorder(1);
            break;
        case 3:
            dropDownStep(&CMenu_PPT07Main::BuildPanel_01_10, 87, 9);
            break;
        case 4:
            dropDownStep(&CMenu_PPT07Main::BuildPanel_01_11, 108, 10);
            break;
        }
    }

private:
    void dropDownStep(CMenu_PPT07Main::Builder dropDown, int item, int opener)
    {
        // The placeholder selected brings the drawing tools beside the home tab.
        CMenu_PPT07Main* menu = ribbon<CMenu_PPT07Main>(g_pfnGetMenu_PPT07Main, kDrawingToolsContext,
                                                        {dropDown, &CMenu_PPT07Main::BuildPanel_01}, 0, 1,
                                                        GetterStyle::FrameSelecting);
        judgeItem(menu, menu->m_pItems[item], next(1));
        blink({menu->m_pItems[item], menu->m_pItems[opener], menu->m_pTabButtons[0]});
        onLeftDown(closeOnClickOf(menu));
    }
};

REGISTER_QUESTION(CTM3056, 3056)

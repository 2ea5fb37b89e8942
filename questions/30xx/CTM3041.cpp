// Question 3041: two slides chosen, copied (item btn_01_03, item 2 of the context menu or Ctrl+C), a place
// chosen, then pasted (item btn_01_01, item 3 of another context menu or Ctrl+V). Frames 3 and 5 each have
// a ribbon, and the ribbon callbacks act on the one shown.
//
// On frames 3 and 5 a left button down anywhere closes that frame's ribbon menus.
#include "CQuestion.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3041 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
        case 4:
            onLeftDown(hotSpot(0, 1));
            break;
        case 2: {
            const Area slides = range(425, 604, 162, 311);
            onLeftDown(areaClick(slides, go(2, 3), keyHeld(VK_SHIFT)));
            onLeftDown(areaClick(slides, go(1, 3), keyHeld(VK_CONTROL)));
            break;
        }
        case 3: {
            CMenu_PPT07Main* menu = homeRibbon(2, kInsertPanel, 2);
            auto* popup = component<CPopPPTHdpyj>(g_pfnGetPopPPTHdpyj, GetterStyle::LastStored, 23, 361);
            onRightDown(contextMenu(popup, {range(224, 606, 160, 312)}));
            judgeItem(popup, popup->m_pItems[1], next(2));
            blink({popup->m_pItems[1]});
            onKey('C', VK_CONTROL, next(3));
            onLeftDown(closeOnClickOf(menu));
            break;
        }
        case 5: {
            CMenu_PPT07Main* menu = homeRibbon(0, kHomePanel, 1);
            auto* popup = component<CPopPPTHdp>(g_pfnGetPopPPTHdp, GetterStyle::LastStored, 23, 361);
            onRightDown(contextMenu(popup, {range(195, 233, 318, 456)}));
            judgeItem(popup, popup->m_pItems[2], next(2));
            blink({popup->m_pItems[2]});
            onKey('V', VK_CONTROL, next(3));
            onLeftDown(closeOnClickOf(menu));
            break;
        }
        }
    }

private:
    // The judged item lies on the home panel, which tab 1 shows. The copy opens on tab 2, where the question
    // starts; the paste on the tab the copy's first way left, the home tab.
    static constexpr int kHomePanel = 0, kInsertPanel = 40;
    CMenu_PPT07Main* homeRibbon(int item, int shownPanel, int tab)
    {
        CMenu_PPT07Main* menu = ribbon<CMenu_PPT07Main>(
            g_pfnGetMenu_PPT07Main, 0, {&CMenu_PPT07Main::BuildPanel_01, &CMenu_PPT07Main::BuildPanel_02}, shownPanel, tab,
            GetterStyle::FrameSelecting);
        judgeItem(menu, menu->m_pItems[item], next(1));
        blink({menu->m_pItems[item], menu->m_pTabButtons[0]});
        return menu;
    }
};

REGISTER_QUESTION(CTM3041, 3041)

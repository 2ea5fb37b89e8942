// Question 3062: the open dialog (item btn_08_02 of the Office-button menu or Ctrl+O), walked by a double
// click, a hot spot, a Ctrl- or Shift-click and btn_open; then item btn_07_18 of ribbon tab 7. Frames 1
// and 6 each have a ribbon, and the ribbon callbacks act on the one shown.
#include "CQuestion.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3062 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonStep(&CMenu_PPT07Main::BuildPanel_08, 1531, 7);
            onKey('O', VK_CONTROL, next(2));
            break;
        case 2:
            buttonRow({{"btn_quxiao", 816, 488, go(1, 1)}});
            onDoubleClick(hotSpot(0, 1));
            break;
        case 3:
            buttonRow({{"btn_quxiao", 816, 488, go(1, 1)}});
            onLeftDown(hotSpot(0, 1));
            break;
        case 4: {
            buttonRow({{"btn_open", 713, 489, go(1, 1)}, {"btn_quxiao", 816, 488, go(1, 1)}});
            const Area file = range(114, 886, 236, 262);
            onLeftDown(areaClick(file, go(1, 5), keyHeld(VK_CONTROL)));
            onLeftDown(areaClick(file, go(2, 5), keyHeld(VK_SHIFT)));
            break;
        }
        case 5:
            blink({buttonRow({{"btn_open", 713, 489, go(1, 6)}, {"btn_quxiao", 816, 488, go(1, 1)}})[0]}, true);
            break;
        case 6:
            ribbonStep(&CMenu_PPT07Main::BuildPanel_07, 1523, 6);
            break;
        }
    }

private:
    void ribbonStep(CMenu_PPT07Main::Builder panel, int item, int tabButton)
    {
        CMenu_PPT07Main* menu = ribbon<CMenu_PPT07Main>(g_pfnGetMenu_PPT07Main, 0,
                                                        {panel, &CMenu_PPT07Main::BuildPanel_02}, 40, 2,
                                                        GetterStyle::FrameSelecting);
        judgeItem(menu, menu->m_pItems[item], next(1));
        blink({menu->m_pItems[item], menu->m_pTabButtons[tabButton]});
        onLeftDown(closeOnClickOf(menu));
    }
};

REGISTER_QUESTION(CTM3062, 3062)

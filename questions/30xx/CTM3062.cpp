// Question 3062: the open dialog (item btn_08_02 of the Office-button menu or Ctrl+O), walked by a double
// click, a hot spot, a Ctrl- or Shift-click and btn_open; then item btn_07_18 of ribbon tab 7. Frames 1
// and 6 each have a ribbon, and the ribbon callbacks act on the one shown.
//
// | Frame | Built on first display                                              | Judged                                              | Method | Then                      |
// |-------|---------------------------------------------------------------------|-----------------------------------------------------|--------|---------------------------|
// | 1     | ribbon: panels 08, 02; bk_02 shown; tab 2; blink item 1531, Office   | click of item 1531 (btn_08_02)                      | 1      | ribbon closed; next frame |
// | 1     |                                                                     | O while Ctrl is down                                | 2      | next frame                |
// | 1     |                                                                     | left button down anywhere                           | none   | the ribbon's menus close  |
// | 2     | btn_quxiao (816, 488)                                               | double click inside hot spot 0                      | 1      | next frame                |
// | 2     |                                                                     | click of btn_quxiao                                 | 1      | frame 1                   |
// | 3     | btn_quxiao (816, 488)                                               | left button down inside hot spot 0                  | 1      | next frame                |
// | 3     |                                                                     | click of btn_quxiao                                 | 1      | frame 1                   |
// | 4     | btn_open (713, 489); btn_quxiao (816, 488)                          | left button down in x 250..340, y 238..262 with Ctrl | 1     | frame 5                   |
// | 4     |                                                                     | the same with Shift (and not Ctrl)                  | 2      | frame 5                   |
// | 4     |                                                                     | click of btn_open or btn_quxiao                     | 1      | frame 1                   |
// | 5     | btn_open (713, 489) children, blink; btn_quxiao (816, 488)          | btn_open / btn_quxiao                               | 1      | frame 6 / frame 1         |
// | 6     | ribbon 2: panels 07, 02; bk_02 shown; tab 2; blink item 1523, tab 7  | click of item 1523 (btn_07_18)                      | 1      | ribbon closed; next frame |
// | 6     |                                                                     | left button down anywhere                           | none   | ribbon 2's menus close    |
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
            const Area file = range(250, 340, 238, 262);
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

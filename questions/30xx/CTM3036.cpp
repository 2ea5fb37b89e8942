// Question 3036: item 13 of drop-down bk_01_06 of ribbon tab 1; a file chosen in the dialog; btn_insert.
//
// | Frame | Built on first display                                                | Judged                              | Method | Then                      |
// |-------|-----------------------------------------------------------------------|-------------------------------------|--------|---------------------------|
// | 1     | ribbon: panels 01_06, 01; bk_01 shown; tab 1; blink items 64, 5, tab 1 | click of item 64 (btn_01_06_06)     | 1      | ribbon closed; next frame |
// | 1     |                                                                       | left button down anywhere           | none   | the ribbon's menus close  |
// | 2     | btn_quxiao (816, 488)                                                 | left button down inside hot spot 0  | 1      | next frame                |
// | 2     |                                                                       | click of btn_quxiao                 | 1      | frame 1                   |
// | 3     | btn_insert (733, 489) children, blink; btn_quxiao (816, 488)           | click of btn_insert                 | 1      | frame 4                   |
// | 3     |                                                                       | click of btn_quxiao                 | 1      | frame 1                   |
#include "CQuestion.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3036 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1: {
            CMenu_PPT07Main* menu = ribbon<CMenu_PPT07Main>(
                g_pfnGetMenu_PPT07Main, 0, {&CMenu_PPT07Main::BuildPanel_01_06, &CMenu_PPT07Main::BuildPanel_01}, 0, 1);
            judgeItem(menu, menu->m_pItems[64], next(1));
            blink({menu->m_pItems[64], menu->m_pItems[5], menu->m_pTabButtons[0]});
            onLeftDown(closeOnClickOf(menu));
            break;
        }
        case 2:
            buttonRow({{"btn_quxiao", 816, 488, go(1, 1)}});
            onLeftDown(hotSpot(0, 1));
            break;
        case 3: {
            const auto row = buttonRow({{"btn_insert", 733, 489, go(1, 4)}, {"btn_quxiao", 816, 488, go(1, 1)}});
            blink({row[0]}, true);
            break;
        }
        }
    }
};

REGISTER_QUESTION(CTM3036, 3036)

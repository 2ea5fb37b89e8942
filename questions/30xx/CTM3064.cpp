// Question 3064: the options dialog (item btn_08_10 of the Office-button menu): a hot spot, the view list
// and btn_ok; then the open dialog (item btn_08_02 or Ctrl+O): a hot spot and btn_open. Frames 1 and 5
// each have a ribbon, and the ribbon callbacks act on the one shown.
//
// | Frame | Built on first display                                              | Judged                                     | Method | Then                      |
// |-------|---------------------------------------------------------------------|--------------------------------------------|--------|---------------------------|
// | 1     | ribbon: panels 08, 02; bk_02 shown; tab 2; blink item 1539, Office   | click of item 1539 (btn_08_10)             | 1      | ribbon closed; next frame |
// | 1     |                                                                     | left button down anywhere                  | none   | the ribbon's menus close  |
// | 2     | btn_ok (672, 534); btn_quxiao (756, 534)                            | left button down inside hot spot 0         | 1      | next frame                |
// | 2     |                                                                     | btn_ok or btn_quxiao                       | 1      | frame 1                   |
// | 3     | view list (319, 469, 505, 603), index 0; btn_ok; btn_quxiao         | the list's selection left at 8 ("幻灯片浏览") | 1   | next frame                |
// | 3     |                                                                     | btn_ok or btn_quxiao                       | 1      | frame 1                   |
// | 4     | btn_ok (672, 534) children, blink; btn_quxiao (756, 534)            | btn_ok / btn_quxiao                        | 1      | frame 5 / frame 1         |
// | 5     | ribbon 2: as frame 1; blink item 1531, Office                       | click of item 1531 (btn_08_02)             | 1      | ribbon closed; next frame |
// | 5     |                                                                     | O while Ctrl is down                       | 2      | next frame                |
// | 5     |                                                                     | left button down anywhere                  | none   | ribbon 2's menus close    |
// | 6     | btn_quxiao1 (816, 488)                                              | left button down inside hot spot 0         | 1      | next frame                |
// | 6     |                                                                     | click of btn_quxiao1                       | 1      | frame 5                   |
// | 7     | btn_open (713, 489) children, blink; btn_quxiao1 (816, 488)         | btn_open / btn_quxiao1                     | 1      | frame 8 / frame 5         |
#include "ComboBox_Ex.h"
#include "CQuestion.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3064 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            officeStep(1539);
            break;
        case 2:
            okCancel(go(1, 1));
            onLeftDown(hotSpot(0, 1));
            break;
        case 3: {
            CComboBox_Ex* views = combo(CRect(319, 469, 505, 603),
                                        {"保存在文件中的视图", "普通 - 大纲、备注和幻灯片", "普通 - 缩略图、备注和幻灯片",
                                         "普通 - 大纲和幻灯片", "普通 - 缩略图和幻灯片", "普通 - 备注和幻灯片",
                                         "普通 - 仅有幻灯片", "只使用大纲", "幻灯片浏览", "备注"},
                                        0);
            judgeSelChange(views, next(1), selectionIs(views, 8));
            okCancel(go(1, 1));
            break;
        }
        case 4:
            blink({okCancel(go(1, 5))}, true);
            break;
        case 5:
            officeStep(1531);
            onKey('O', VK_CONTROL, next(2));
            break;
        case 6:
            buttonRow({{"btn_quxiao1", 816, 488, go(1, 5)}});
            onLeftDown(hotSpot(0, 1));
            break;
        case 7:
            blink({buttonRow({{"btn_open", 713, 489, go(1, 8)}, {"btn_quxiao1", 816, 488, go(1, 5)}})[0]}, true);
            break;
        }
    }

private:
    void officeStep(int item)
    {
        CMenu_PPT07Main* menu = ribbon<CMenu_PPT07Main>(
            g_pfnGetMenu_PPT07Main, 0, {&CMenu_PPT07Main::BuildPanel_08, &CMenu_PPT07Main::BuildPanel_02}, 40, 2,
            GetterStyle::FrameSelecting);
        judgeItem(menu, menu->m_pItems[item], next(1));
        blink({menu->m_pItems[item], menu->m_pTabButtons[7]});
        onLeftDown(closeOnClickOf(menu));
    }
    // btn_ok with its own outcome, btn_quxiao back to frame 1; the btn_ok.
    CButtonST* okCancel(Outcome ok)
    {
        return buttonRow({{"btn_ok", 672, 534, ok}, {"btn_quxiao", 756, 534, go(1, 1)}})[0];
    }
};

REGISTER_QUESTION(CTM3064, 3064)

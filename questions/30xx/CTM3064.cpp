// Question 3064: the options dialog (item btn_08_10 of the Office-button menu): a hot spot, the view list
// and btn_ok; then the open dialog (item btn_08_02 or Ctrl+O): a hot spot and btn_open. Frames 1 and 5
// each have a ribbon, and the ribbon callbacks act on the one shown.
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

// Question 3431: item 1 of the Office menu's Prepare sub-menu, entry 1 of the properties tool button,
// btn_dingyi, a hot spot, the type "文本" with the value "周立言" and btn_add, then btn_ok.
#include "ComboBox_Ex.h"
#include "EditEx.h"
#include "QuestionFactory.h"
#include "RibbonFrame.h"
#include "ToolButtonsPlain.h"

using namespace kit;
using M = CMenu_PPT07Main;

// Plays the properties dialog as six frames, the controls of each being set up when SetupFrame
// gets its number. Frames 3 to 6 share one btn_ok and btn_quxiao pair through okCancel, and btn_ok
// leads on only in frame 6. Before that, either button drops the learner back to the tool button
// of frame 2.
class CTM3431 : public CRibbonQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_08, &M::BuildPanel_08_06, &M::BuildPanel_02}},
                        {{item(1549), next(1)}}, {item(1549), item(1535), tabButton(7)});
            break;
        case 2: {
            auto* tool = component<CTbPPTShuxing>(g_pfnGetTbPPTShuxing, GetterStyle::LastStored, 22, 167);
            judgeItem(tool, tool->m_pItems[0], next(1));
            blink({tool->m_pItems[0], tool->m_pButton});
            onLeftDown(closeOnClickOf(tool));
            break;
        }
        case 3:
        {
            CButtonST* define = imageButton("btn_dingyi", 402, 73);
            judge(define, go(1, 4));
            blink({define}, true);
            okCancel(go(1, 2), false);
            break;
        }
        case 4:
            onLeftDown(hotSpot(0, 1));
            okCancel(go(1, 2), false);
            break;
        case 5: {
            // The list starts on entry 1, "日期", so the learner has to change it to entry 0, "文本",
            // before btn_add is accepted.
            CComboBox_Ex* type = combo(CRect(288, 211, 405, 331), {"文本", "日期", "数字", "是或否"}, 1);
            CEditEx* value = edit(CRect(291, 236, 404, 250));
            CButtonST* add = imageButton("btn_add", 449, 103);
            blink({add}, true);
            // Type and value are judged together when btn_add is used, so they may be filled in
            // either order.
            judge(add, next(1), allOf({selectionIs(type, 0), textIs(value, {"周立言"})}));
            okCancel(go(1, 2), false);
            break;
        }
        case 6:
            okCancel(go(1, 7), true);
            break;
        }
    }

private:
    // btn_ok (412, 455) with its outcome, btn_quxiao back to frame 2.
    void okCancel(Outcome ok, bool okBlinks)
    {
        // btn_ok comes first because row[0] below is the button that blinks.
        const auto row = buttonRow({{"btn_ok", 412, 455, std::move(ok)}, {"btn_quxiao", 496, 455, go(1, 2)}});
        if (okBlinks)
            blink({row[0]}, true);
    }

    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3431, 3431)

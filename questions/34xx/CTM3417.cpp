// Question 3417: a hot spot, tab-2 item 15, the font Wingdings, character code 255, btn_insert, btn_close.
#include "ComboBox_Ex.h"
#include "EditEx.h"
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;
using M = CMenu_PPT07Main;

namespace q3417 {
constexpr const char* kFonts[] { "（普通文本）", "Webdings", "Wide Latin", "Wingdings", "Wingdings 2", "Wingdings 3",
                                 "方正舒体", "方正姚体", "华文彩云", "华文仿宋", "华文楷体", "华文隶书", "华文宋体",
                                 "华文新魏", "华文行楷", "楷体_GB2312", "隶书", "宋体", "微软雅黑", "新宋体", "幼圆" };
// Zero-based position of "Wingdings" in kFonts: （普通文本） is 0, Webdings 1, Wide Latin 2, Wingdings
// 3. A font added or moved ahead of it shifts this number, and frame 3 would then judge another
// entry.
constexpr int kWingdings = 3;
}  // namespace q3417

// Walks one symbol dialog through frames 3 to 6, changing only what is judged: the font list, the
// code edit, then the two buttons. Frames 3 to 5 lead back to the ribbon of frame 2 on btn_quxiao,
// and so does btn_insert until frame 5 makes it the step.
class CTM3417 : public CRibbonQuestion {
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
            ribbonFrame(m_pMenu,
                        {.builders = {&M::BuildPanel_01, &M::BuildPanel_02}, .context = kDrawingToolsContext,
                         .shownPanel = 0, .tab = 1},
                        {{item(915), next(1)}}, {item(915), tabButton(1)});
            break;
        case 3: {
            CComboBox_Ex* fonts = combo(CRect(312, 151, 531, 269), q3417::kFonts, 0);
            judgeSelChange(fonts, next(1), selectionIs(fonts, q3417::kWingdings));
            insertAnd("btn_quxiao", go(1, 2), false);
            break;
        }
        case 4: {
            CEditEx* code = edit(CRect(510, 377, 584, 392), "32");
            // The edit starts at "32" and is judged as its text changes, so partial entries such
            // as "2" or "25" do not meet the condition.
            judgeChange(code, next(1), textIs(code, {"255"}));
            insertAnd("btn_quxiao", go(1, 2), false);
            break;
        }
        case 5:
            // The fourth argument replaces the default go(1, 2); without it the expected click
            // would lead back to frame 2.
            insertAnd("btn_quxiao", go(1, 2), true, go(1, 6));
            break;
        case 6:
            blink({insertAnd("btn_close", go(1, 7), false)}, true);
            break;
        }
    }

private:
    // btn_insert at (603, 399) (back to frame 2 unless told) and the second button at (687, 399); returns
    // the second.
    CButtonST* insertAnd(const char* second, Outcome outcome, bool insertBlinks, Outcome insert = go(1, 2))
    {
        // The row keeps the order of this list: row[0] is btn_insert, row[1] the button named by
        // `second`.
        const auto row = buttonRow({{"btn_insert", 603, 399, insert}, {second, 687, 399, outcome}});
        if (insertBlinks)
            blink({row[0]}, true);
        return row[1];
    }

    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3417, 3417)

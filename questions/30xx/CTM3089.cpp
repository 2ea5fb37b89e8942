// Question 3089: the font dialog from tab-1 item btn_01_23 or text-menu item btn_font_05; the font
// "华文隶书", the style "倾斜", underline style btn_line_06, a colour from the palette under btn_color,
// btn_ok.
#include "ButtonST.h"
#include "CQuestion.h"
#include "ComboBox_Ex.h"
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;
using M = CMenu_PPT07Main;

namespace q3089 {
// Left, right, top, bottom: the place of btn_color, created at (697, 270) on frame 5. Keep the two
// in step.
constexpr Area kColourButton = range(698, 737, 270, 292);
}  // namespace q3089

// Steps through a font dialog one setting per frame: font, style, underline, colour, then OK. Each
// setting is judged as soon as it is chosen, without a press of OK. The dialog's two buttons are
// therefore rebuilt on frames 2 to 6, and until frame 6 both of them lead back to frame 1.
class CTM3089 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            m_pMenu = ribbon<M>(g_pfnGetMenu_PPT07Main, kDrawingToolsContext, {&M::BuildPanel_01}, 0, 1);
            judgeItem(m_pMenu, m_pMenu->m_pItems[22], next(1));
            blink({m_pMenu->m_pItems[22], m_pMenu->m_pTabButtons[0]});
            m_pPopup = component<CPopPPTFont>(g_pfnGetPopPPTFont, GetterStyle::LastStored, 23, 361);
            onRightDown(contextMenu(m_pPopup, {range(401, 797, 266, 429)}));
            // Method 2 opens the dialog from the text menu; slot 4 is btn_font_05, counted from 0.
            judgeItem(m_pPopup, m_pPopup->m_pItems[4], next(2));
            blink({m_pPopup->m_pItems[4]});
            onLeftDown(closeOnClickOf(m_pMenu));
            break;
        case 2:
            // OK gets the same outcome as cancel here, because settings are still to be made.
            std::tie(m_pButton, m_pButton2) = okCancel(go(1, 1));
            m_pCombo = combo(CRect(283, 230, 490, 347),
                             {"方正舒体", "+中文正文", "仿宋_GB2312", "黑体", "华文彩云", "华文仿宋", "华文楷体", "华文隶书",
                              "华文宋体", "华文新魏", "华文行楷", "楷体_GB2312", "隶书", "宋体", "微软雅黑", "新宋体", "幼圆"},
                             1);
            // The change of selection itself is judged. Counting from 0, "方正舒体" is 0, "+中文正文" 1
            // and "华文隶书" 7; this list has one entry, "+中文正文", that would shift the indices if
            // removed.
            judgeSelChange(m_pCombo, next(1), selectionIs(m_pCombo, 7));
            break;
        case 3:
            std::tie(m_pButton3, m_pButton4) = okCancel(go(1, 1));
            m_pCombo2 = combo(CRect(515, 194, 622, 317), {"常规", "倾斜", "加粗", "加粗 倾斜"}, 0);
            // Index 1 is "倾斜" alone; the combined "加粗 倾斜" is index 3 and does not match.
            judgeSelChange(m_pCombo2, next(1), selectionIs(m_pCombo2, 1));
            break;
        case 4:
            std::tie(m_pButton5, m_pButton6) = okCancel(go(1, 1));
            m_pToolBar = component<CTbPPTLine>(g_pfnGetTbPPTLine, GetterStyle::LastStored, 497, 269);
            // Slot 5 is btn_line_06.
            judgeItem(m_pToolBar, m_pToolBar->m_pItems[5], next(1));
            blink({m_pToolBar->m_pItems[5], m_pToolBar->m_pButton});
            onLeftDown(closeOnClickOf(m_pToolBar));
            break;
        case 5: {
            m_pPopup2 = component<CPopPPT07Color>(g_pfnGetPopPPT07Color, GetterStyle::LastStored, 23, 361);
            // One rule serves both ways of opening the palette, a right press within the button's
            // area and a click on the button itself. The menu's point (697, 293) lies just under
            // the area's bottom edge at 292, so the palette hangs below the button.
            const Rule opener = fixedMenu(m_pPopup2, {q3089::kColourButton}, CPoint(697, 293));
            onRightDown(opener);
            judgeItem(m_pPopup2, m_pPopup2->m_pItems[67], next(1));
            blink({m_pPopup2->m_pItems[67]});
            m_pButton7 = imageButton("btn_color", 697, 270);
            // Pressing the button only opens the palette; the frame is judged by the item picked
            // from it.
            onClick(m_pButton7, opener);
            blink({m_pButton7}, true);
            std::tie(m_pButton8, m_pButton9) = okCancel(go(1, 1));
            onLeftDown(closeOnClickOf(m_pPopup2));
            break;
        }
        case 6:
            // The one frame where OK is the answer: it leads to frame 7, while cancel still
            // returns to frame 1.
            std::tie(m_pButton10, m_pButton11) = okCancel(go(1, 7));
            blink({m_pButton10}, true);
            break;
        }
    }

private:
    // btn_ok judged with `ok`, btn_quxiao back to frame 1.
    std::pair<CButtonST*, CButtonST*> okCancel(Outcome ok)
    {
        // The row comes back in the order listed, so row[0] is OK and row[1] is cancel, as the
        // std::tie calls expect.
        const auto row = buttonRow({{"btn_ok", 594, 427, ok}, {"btn_quxiao", 678, 427, go(1, 1)}});
        return {row[0], row[1]};
    }

    M* m_pMenu { nullptr };
    CPopPPTFont* m_pPopup { nullptr };
    CButtonST* m_pButton { nullptr };
    CButtonST* m_pButton2 { nullptr };
    CComboBox_Ex* m_pCombo { nullptr };
    CButtonST* m_pButton3 { nullptr };
    CButtonST* m_pButton4 { nullptr };
    CComboBox_Ex* m_pCombo2 { nullptr };
    CButtonST* m_pButton5 { nullptr };
    CButtonST* m_pButton6 { nullptr };
    CTbPPTLine* m_pToolBar { nullptr };
    CButtonST* m_pButton7 { nullptr };
    CButtonST* m_pButton8 { nullptr };
    CButtonST* m_pButton9 { nullptr };
    CPopPPT07Color* m_pPopup2 { nullptr };
    CButtonST* m_pButton10 { nullptr };
    CButtonST* m_pButton11 { nullptr };
};

REGISTER_QUESTION(CTM3089, 3089)

// Question 3084: item 2 of the drop-down bk_01_47, then a dialog with two font lists.
//
// The judge reads the selections alone, not the texts of the lists' edit fields.
#include "ButtonST.h"
#include "CQuestion.h"
#include "ComboBox_Ex.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

namespace {
// Order is part of the answer, because the judge compares positions counted from 0: a font
// inserted before "黑体" would shift both expected indices. A macro is not bound by the namespace
// around it and lasts until the #undef below.
#define FONT_LIST "方正舒体", "仿宋_GB2312", "黑体", "华文彩云", "华文仿宋", "华文楷体", "华文隶书", "华文宋体", \
                  "华文新魏", "华文行楷", "楷体_GB2312", "隶书", "宋体", "微软雅黑", "新宋体", "幼圆"
}  // namespace

// Replaces one font by another: the ribbon's drop-down opens a dialog, two lists are set, and the
// replace button judges them together. Closing the dialog leads back to frame 1 while the
// replacement is still to be done, and on to frame 4 afterwards.
class CTM3084 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            m_pMenu = ribbon<M>(g_pfnGetMenu_PPT07Main, 0, {&M::BuildPanel_01, &M::BuildPanel_01_47}, 0, 1);
            // Slot 897 is item 2 of bk_01_47; slot 46, blinked below, is btn_01_47, from which the
            // drop-down hangs.
            judgeItem(m_pMenu, m_pMenu->m_pItems[897], next(1));
            onLeftDown(closeOnClickOf(m_pMenu));
            blink({m_pMenu->m_pItems[897], m_pMenu->m_pItems[46], m_pMenu->m_pTabButtons[0]});
            break;
        case 2:
            m_pCombo = combo(CRect(235, 252, 458, 372), {FONT_LIST}, 0);
            m_pCombo2 = combo(CRect(235, 290, 458, 410), {FONT_LIST}, 1);
            m_pButton = imageButton("btn_tihuan", 469, 238);
            m_pButton->SetTipText("", TRUE);
            // Index 2 is "黑体" in the first list and index 8 is "华文新魏" in the second. Both must be
            // chosen when the button is pressed; the order of choosing does not matter.
            judge(m_pButton, next(1), allOf({selectionIs(m_pCombo, 2), selectionIs(m_pCombo2, 8)}));
            blink({m_pButton}, true);
            m_pButton2 = imageButton("btn_close", 469, 265);
            judge(m_pButton2, go(1, 1));
            break;
        case 3:
            m_pButton3 = imageButton("btn_close", 469, 265);
            judge(m_pButton3, go(1, 4));
            blink({m_pButton3}, true);
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CComboBox_Ex* m_pCombo { nullptr };
    CComboBox_Ex* m_pCombo2 { nullptr };
    CButtonST* m_pButton { nullptr };
    CButtonST* m_pButton2 { nullptr };
    CButtonST* m_pButton3 { nullptr };
};

#undef FONT_LIST

REGISTER_QUESTION(CTM3084, 3084)

// Question 3092: item btn_01_20_06 of the drop-down bk_01_20; list entry "加宽"; a check box with the
// edits "5" and "30"; btn_ok.
#include "ButtonEx.h"
#include "ButtonST.h"
#include "CQuestion.h"
#include "ComboBox_Ex.h"
#include "EditEx.h"
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;
using M = CMenu_PPT07Main;

// Picks a drop-down item, then a list entry, then has a check box and two edits filled in before
// btn_ok counts. SetupFrame builds one of the three frames per call, and on the last two a
// condition tied to the controls decides whether the step is done. btn_quxiao in either of those
// frames leads back to frame 1.
class CTM3092 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            m_pMenu = ribbon<M>(g_pfnGetMenu_PPT07Main, kDrawingToolsContext,
                                {&M::BuildPanel_01, &M::BuildPanel_01_20}, 0, 1);
            judgeItem(m_pMenu, m_pMenu->m_pItems[120], next(1));
            onLeftDown(closeOnClickOf(m_pMenu));
            blink({m_pMenu->m_pItems[120], m_pMenu->m_pItems[19], m_pMenu->m_pTabButtons[0]});
            break;
        case 2:
            m_pButton = imageButton("btn_ok", 594, 427);
            // btn_ok leads back to frame 1 as well, since this frame is passed by choosing from
            // the list, not by confirming.
            judge(m_pButton, go(1, 1));
            m_pButton2 = imageButton("btn_quxiao", 678, 427);
            judge(m_pButton2, go(1, 1));
            m_pCombo = combo(CRect(343, 179, 402, 302), {"普通", "加宽", "紧缩"}, 0);
            // Entries count from zero: 0 is 普通, 1 is 加宽, 2 is 紧缩, so the step asks for 加宽.
            judgeSelChange(m_pCombo, next(1), selectionIs(m_pCombo, 1));
            break;
        case 3:
            m_pButtonEx = checkBox(CRect(285, 207, 295, 217));
            m_pEdit = edit(CRect(484, 181, 520, 194), "1");
            m_pEdit2 = edit(CRect(437, 207, 475, 220), "1");
            m_pButton3 = imageButton("btn_ok", 594, 427);
            // All three must hold together. Both edits start at "1", so btn_ok does not pass with
            // them untouched. The controls are built first because the conditions are given their
            // pointers.
            judge(m_pButton3, next(1), allOf({checkIs(m_pButtonEx, 1), textIs(m_pEdit, {"5"}), textIs(m_pEdit2, {"30"})}));
            blink({m_pButton3}, true);
            m_pButton4 = imageButton("btn_quxiao", 678, 427);
            judge(m_pButton4, go(1, 1));
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CButtonST* m_pButton { nullptr };
    CButtonST* m_pButton2 { nullptr };
    CComboBox_Ex* m_pCombo { nullptr };
    CEditEx* m_pEdit { nullptr };
    CEditEx* m_pEdit2 { nullptr };
    CButtonEx* m_pButtonEx { nullptr };
    CButtonST* m_pButton3 { nullptr };
    CButtonST* m_pButton4 { nullptr };
};

REGISTER_QUESTION(CTM3092, 3092)

// Question 3088: btn_01_22_08 of the drop-down bk_01_22; three edits typed to "250", "180" and "120";
// btn_ok; a click on the slide.
//
// The slide-click area is taken in the frame's own coordinates, so it holds wherever the stage stands.
#include "ButtonST.h"
#include "CQuestion.h"
#include "EditEx.h"
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3088 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            m_pMenu = ribbon<M>(g_pfnGetMenu_PPT07Main, kDrawingToolsContext,
                                {&M::BuildPanel_01, &M::BuildPanel_01_22}, 0, 1);
            judgeItem(m_pMenu, m_pMenu->m_pItems[196], next(1));
            onLeftDown(closeOnClickOf(m_pMenu));
            blink({m_pMenu->m_pItems[21], m_pMenu->m_pItems[196], m_pMenu->m_pTabButtons[0]});
            break;
        case 2:
            m_pEdit = valueFrame(CRect(448, 350, 480, 363), "68", "250", m_pButton, m_pButton2);
            break;
        case 3:
            m_pEdit2 = valueFrame(CRect(448, 371, 480, 384), "0", "180", m_pButton3, m_pButton4);
            break;
        case 4:
            m_pEdit3 = valueFrame(CRect(448, 392, 480, 405), "68", "120", m_pButton5, m_pButton6);
            break;
        case 5:
            std::tie(m_pButton7, m_pButton8) = okCancel(go(1, 6));
            blink({m_pButton7}, true);
            break;
        case 6:
            onLeftDown(areaClick(range(177, 1004, 162, 502), go(1, 7)));
            break;
        }
    }

private:
    // btn_ok (judged with `ok`) and btn_quxiao (back to frame 1) of the dialog.
    std::pair<CButtonST*, CButtonST*> okCancel(Outcome ok)
    {
        CButtonST* okButton = imageButton("btn_ok", 593, 135);
        judge(okButton, ok);
        CButtonST* cancel = imageButton("btn_quxiao", 593, 162);
        judge(cancel, go(1, 1));
        return {okButton, cancel};
    }
    // An edit with its preset value whose text, once it equals `wanted`, settles the frame at once.
    CEditEx* valueFrame(const CRect& rect, const char* preset, const char* wanted, CButtonST*& ok, CButtonST*& cancel)
    {
        CEditEx* value = edit(rect, preset);
        judgeChange(value, next(1), textIs(value, {wanted}));
        std::tie(ok, cancel) = okCancel(go(1, 1));
        return value;
    }

    M* m_pMenu { nullptr };
    CEditEx* m_pEdit { nullptr };
    CButtonST* m_pButton { nullptr };
    CButtonST* m_pButton2 { nullptr };
    CButtonST* m_pButton3 { nullptr };
    CButtonST* m_pButton4 { nullptr };
    CEditEx* m_pEdit2 { nullptr };
    CButtonST* m_pButton5 { nullptr };
    CButtonST* m_pButton6 { nullptr };
    CEditEx* m_pEdit3 { nullptr };
    CButtonST* m_pButton7 { nullptr };
    CButtonST* m_pButton8 { nullptr };
};

REGISTER_QUESTION(CTM3088, 3088)

// Question 3111: the paragraph dialog from tab-1 item 38 or the text menu; a hanging indent of 2 cm and a
// 5 cm indent before the text, judged when OK is clicked.
#include "ComboBox_Ex.h"
#include "EditEx.h"
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

using namespace kit;

// Frame 1 offers two ways into the dialog, the ribbon item and the text menu. Frame 2 judges
// nothing while the boxes are being filled in, so they can be set in any order before OK.
class CTM3111 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_01}, .context = kDrawingToolsContext, .shownPanel = 0, .tab = 1},
                        {{item(37), next(1)}}, {item(37), tabButton(0)});
            // The lambda picks which item of the text menu counts, here slot 5.
            m_pPopup = textMenu(range(437, 780, 287, 450), [](CPopPPTFont* m) { return m->m_pItems[5]; });
            break;
        case 2:
            m_pCancel = jumpButton("btn_quxiao", 704, 401, 1);
            m_pSpecial = combo(CRect(514, 279, 603, 403), {"(无)", "首行缩进", "悬挂缩进"}, 0);
            m_pBefore = edit(CRect(353, 281, 402, 294), "1 厘米");
            m_pBy = edit(CRect(685, 281, 735, 294), "1 厘米");
            // All three must hold at once: list index 2, "悬挂缩进", then 2 in m_pBefore and 5 in
            // m_pBy. The unit is required, with or without the space: "2厘米" passes but a bare "2"
            // does not. The controls are created first because the conditions are built from their
            // pointers.
            m_pOk = confirmWhen("btn_ok", 620, 401,
                                allOf({selectionIs(m_pSpecial, 2), textIs(m_pBefore, {"2 厘米", "2厘米"}),
                                       textIs(m_pBy, {"5 厘米", "5厘米"})}));
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CPopPPTFont* m_pPopup { nullptr };
    CButtonST* m_pCancel { nullptr };
    CButtonST* m_pOk { nullptr };
    CComboBox_Ex* m_pSpecial { nullptr };
    CEditEx* m_pBefore { nullptr };
    CEditEx* m_pBy { nullptr };
};

REGISTER_QUESTION(CTM3111, 3111)

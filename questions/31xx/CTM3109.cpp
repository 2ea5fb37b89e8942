// Question 3109: the text box chosen, the text-box dialog from entry 4 of bk_01_30; "中部对齐" in the
// anchor list, the second of three radio buttons, then btn_close.
#include "ButtonEx.h"
#include "ComboBox_Ex.h"
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

using namespace kit;

namespace q3109 {
// Judged by index from 0, so the order must stay: frame 3 expects 1, "中部对齐".
constexpr const char* kAnchors[] { "顶端对齐", "中部对齐", "底端对齐", "顶部居中", "中部居中", "底部居中" };
}  // namespace q3109

// Frame 1 chooses the text box and frame 2 opens the dialog; frames 3 and 4 take one setting each,
// and frame 5 accepts the close. Closing early returns to frame 2, so the text box need not be
// chosen again.
class CTM3109 : public CTextStepsQuestion {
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
            homeRibbon(m_pMenu, &M::BuildPanel_01_30, 230, 29, kDrawingToolsContext);
            break;
        case 3:
            m_pClose = closeButton(go(1, 2));
            m_pAnchor = combo(CRect(486, 156, 587, 277), q3109::kAnchors, 0);
            judgeSelChange(m_pAnchor, next(1), selectionIs(m_pAnchor, 1));
            break;
        case 4:
            m_pClose2 = closeButton(go(1, 2));
            m_pRadio = radio(CRect(388, 234, 400, 246), false, 1);
            m_pRadio2 = radio(CRect(388, 252, 400, 265), false);
            m_pRadio3 = radio(CRect(388, 270, 400, 284), false);
            // A click on the second button passes only if it is checked and the first is not; the
            // third is not tested. The three radios must exist before this line, as the condition
            // is built from their pointers.
            judge(m_pRadio2, next(1), allOf({checkIs(m_pRadio, 0), checkIs(m_pRadio2, 1)}));
            break;
        case 5:
            m_pClose3 = closeButton(go(1, 6));
            blink({m_pClose3}, true);
            break;
        }
    }

private:
    // Places btn_close where frames 3, 4 and 5 all show it and ties it to the given outcome: go(1,
    // 2) while a setting is still open, go(1, 6) at the end. The caller keeps the returned pointer
    // in that frame's own member.
    CButtonST* closeButton(Outcome outcome)
    {
        CButtonST* button = imageButton("btn_close", 655, 473);
        judge(button, outcome);
        return button;
    }

    M* m_pMenu { nullptr };
    CButtonST* m_pClose { nullptr };
    CComboBox_Ex* m_pAnchor { nullptr };
    CButtonST* m_pClose2 { nullptr };
    CButtonEx* m_pRadio { nullptr };
    CButtonEx* m_pRadio2 { nullptr };
    CButtonEx* m_pRadio3 { nullptr };
    CButtonST* m_pClose3 { nullptr };
};

REGISTER_QUESTION(CTM3109, 3109)

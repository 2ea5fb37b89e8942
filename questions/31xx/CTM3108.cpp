// Question 3108: the text-box dialog from entry 4 of bk_01_30; "顶部居中" in the anchor list, "竖排" in the
// direction list, then btn_close.
#include "ComboBox_Ex.h"
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

using namespace kit;

namespace q3108 {
// The order matters, since the choice is judged by its index from 0: entry 3 is "顶部居中". Inserting
// or moving an entry means changing selectionIs on frame 2 too.
constexpr const char* kAnchors[] { "顶端对齐", "中部对齐", "底端对齐", "顶部居中", "中部居中", "底部居中" };
constexpr const char* kDirections[] { "横排", "竖排", "所有文字旋转 90°", "所有文字旋转 270°", "堆积" };
}  // namespace q3108

// The two lists are judged on separate frames, the anchor on frame 2 and the direction on frame 3,
// each as soon as its selection changes. btn_close stands on frames 2 to 4 at the same place, but
// its outcome depends on the frame.
class CTM3108 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            homeRibbon(m_pMenu, &M::BuildPanel_01_30, 230, 29, kDrawingToolsContext);
            break;
        case 2:
            m_pClose = imageButton("btn_close", 728, 512);
            // Closing before the anchor is chosen goes back to frame 1, where the dialog has to be
            // opened again from the ribbon.
            judge(m_pClose, go(1, 1));
            m_pAnchor = combo(CRect(559, 195, 660, 316), q3108::kAnchors, 0);
            judgeSelChange(m_pAnchor, next(1), selectionIs(m_pAnchor, 3));
            break;
        case 3:
            m_pDirection = combo(CRect(535, 221, 636, 342), q3108::kDirections, 0);
            // Index 1 of kDirections is "竖排"; the list starts on index 0, "横排", so the learner has
            // to change it.
            judgeSelChange(m_pDirection, next(1), selectionIs(m_pDirection, 1));
            m_pClose2 = imageButton("btn_close", 728, 512);
            judge(m_pClose2, go(1, 1));
            break;
        case 4:
            m_pClose3 = imageButton("btn_close", 728, 512);
            // With both choices made, closing now leads on to frame 5, for which the switch sets
            // up nothing more.
            judge(m_pClose3, go(1, 5));
            blink({m_pClose3}, true);
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CButtonST* m_pClose { nullptr };
    CComboBox_Ex* m_pAnchor { nullptr };
    CComboBox_Ex* m_pDirection { nullptr };
    CButtonST* m_pClose2 { nullptr };
    CButtonST* m_pClose3 { nullptr };
};

REGISTER_QUESTION(CTM3108, 3108)

// Question 3336: a word double-clicked, the research pane from tab 6, its source set to "翻译".
#include "ComboBox_Ex.h"
#include "QuestionFactory.h"
#include "ReviewSteps.h"

using namespace kit;

// Selects the word, opens the pane from the ribbon and then waits for the source to be changed.
class CTM3336 : public CReviewQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            onDoubleClick(hotSpot(0, 1));
            break;
        case 2:
            reviewItem(m_pMenu, 1481, kit::kDrawingToolsContext);
            break;
        case 3:
            m_pSource = combo(CRect(832, 224, 1015, 344), {"所有参考资料", "翻译", "同义词库: 英语(美国)"}, 0);
            // Index 1 is "翻译" and the list opens on 0; the selection change is judged at once,
            // with no button to confirm it.
            judgeSelChange(m_pSource, next(1), selectionIs(m_pSource, 1));
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CComboBox_Ex* m_pSource { nullptr };
};

REGISTER_QUESTION(CTM3336, 3336)

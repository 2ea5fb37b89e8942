// Question 3183: Insert-tab item 6 and a dialog of three frames, a hot spot, then "民间审计", "政府审计"
// and "内部审计" typed into three shapes, each confirmed by a press beside its box.
#include "DialogSteps.h"
#include "QuestionFactory.h"
#include "TextBoxes.h"

using namespace kit;

namespace q3183 {
inline constexpr TextBoxStep kSteps[] {
    {{502, 243, 686, 301}, range(458, 729, 310, 364), "民间审计"},
    {{509, 309, 681, 362}, range(459, 728, 370, 419), "政府审计"},
    {{502, 373, 684, 417}, range(170, 1019, 165, 503), "内部审计"},
};
}  // namespace q3183

class CTM3183 : public CTextBoxSteps<CDialogStepsQuestion> {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1)
            insertItemSixFrame(m_pMenu);
        else if (n <= 4)
            dialogStep(n, 4, 1);
        else if (n == 5)
            onLeftDown(hotSpot(0, 1));
        else if (n <= 8)
            m_pBoxes[n - 6] = textBoxStep(q3183::kSteps[n - 6]);
    }

private:
    CMenu_PPT07Main* m_pMenu { nullptr };
    CEditEx* m_pBoxes[3] {};
};

REGISTER_QUESTION(CTM3183, 3183)

// Question 3218: the table's row selected, either by a press inside it and item 3 of drop-down bk_11_01 of
// table-tools tab 11, or by a selection rectangle dragged across it (which skips the ribbon frame).
#include "DialogSteps.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

namespace q3218 {
constexpr CPoint kAnchor { 414, 389 };
constexpr CPoint kTarget { 786, 426 };
constexpr Area kPress = range(413, 787, 387, 429);
}  // namespace q3218

class CTM3218 : public CDialogStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1: {
            onMouseMove(crossOver({square(q3218::kAnchor, 200)}));
            CRect client;
            SetupWindow()->GetClientRect(&client);
            selectArea({.anchor = q3218::kAnchor, .anchorReach = 50, .overlayTarget = q3218::kTarget,
                        .end = square(q3218::kTarget, 50), .outcome = go(2, 3), .over = client,
                        .pressFirst = q3218::kPress, .pressOutcome = next(1)});
            break;
        }
        case 2:
            tableRibbon(m_pMenu, 11, {&M::BuildPanel_Table_11, &M::BuildPanel_Table_11_01}, 10087,
                        {item(10057), item(10087), tabButton(10)});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3218, 3218)

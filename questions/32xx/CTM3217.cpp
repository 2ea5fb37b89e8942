// Question 3217: the table's column selected, either by a press inside it and item 2 of drop-down bk_11_01 of
// table-tools tab 11, or by a selection rectangle dragged across it (which skips the ribbon frame).
#include "DialogSteps.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

namespace q3217 {
constexpr CPoint kAnchor { 508, 271 };
constexpr CPoint kTarget { 600, 428 };
constexpr Area kPress = range(508, 601, 271, 429);
}  // namespace q3217

class CTM3217 : public CDialogStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1: {
            onMouseMove(crossOver({square(q3217::kAnchor, 200)}));
            CRect client;
            SetupWindow()->GetClientRect(&client);
            selectArea({.anchor = q3217::kAnchor, .anchorReach = 50, .overlayTarget = q3217::kTarget,
                        .end = square(q3217::kTarget, 50), .outcome = go(2, 3), .over = client,
                        .pressFirst = q3217::kPress, .pressOutcome = next(1)});
            break;
        }
        case 2:
            tableRibbon(m_pMenu, 11, {&M::BuildPanel_Table_11, &M::BuildPanel_Table_11_01}, 10086,
                        {item(10057), item(10086), tabButton(10)});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3217, 3217)

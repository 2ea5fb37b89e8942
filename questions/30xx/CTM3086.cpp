// Question 3086: a selection rectangle, then item 11 of bk_01_10, item 17 of bk_01_11 and tab-1 item
// btn_01_16 on three frames, each with a ribbon of its own.
//
// The cross cursor shows within 200 px of the anchor while the press must land within 30 px of it.
#include "QuestionFactory.h"
#include "TabOneRibbon.h"

using namespace kit;
using M = CMenu_PPT07Main;

namespace q3086 {
constexpr CPoint kAnchor { 413, 200 };
constexpr CPoint kTarget { 590, 237 };
}  // namespace q3086

class CTM3086 : public CTabOneRibbonQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            selectArea({.anchor = q3086::kAnchor, .overlayTarget = q3086::kTarget, .end = square(q3086::kTarget, 30),
                        .outcome = next(1)});
            onMouseMove(crossOver({square(q3086::kAnchor, 200)}));
            break;
        case 2:
            m_pMenu = tabOneRibbon({&M::BuildPanel_01_10, &M::BuildPanel_01}, 85, 9);
            break;
        case 3:
            m_pMenu2 = tabOneRibbon({&M::BuildPanel_01_11, &M::BuildPanel_01}, 110, 10);
            break;
        case 4:
            m_pMenu3 = tabOneRibbon({&M::BuildPanel_01}, 15, -1);
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    M* m_pMenu2 { nullptr };
    M* m_pMenu3 { nullptr };
};

REGISTER_QUESTION(CTM3086, 3086)

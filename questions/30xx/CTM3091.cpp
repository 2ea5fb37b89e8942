// Question 3091: a selection drag from (409, 249) to (725, 441), then item btn_01_20_04 of the drop-down
// bk_01_20.
#include "CQuestion.h"
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;
using M = CMenu_PPT07Main;

namespace q3091 {
// Has a drag select an area on frame 1 and a ribbon drop-down item picked on frame 2. Each call of
// SetupFrame builds just the frame it is given, and next(1) records method 1 and moves on.
constexpr CPoint kStart { 409, 249 };
constexpr CPoint kEnd { 725, 441 };
}  // namespace q3091

class CTM3091 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            selectArea({.anchor = q3091::kStart, .overlayTarget = q3091::kEnd, .end = square(q3091::kEnd, 30),
                        .outcome = next(1)});
            onMouseMove(crossOver({square(q3091::kStart, 200)}));
            break;
        case 2:
            // Both panels are needed: the judged item sits in bk_01_20, while its opener,
            // m_pItems[19] in the blink list, belongs to bk_01.
            m_pMenu = ribbon<M>(g_pfnGetMenu_PPT07Main, kDrawingToolsContext,
                                {&M::BuildPanel_01, &M::BuildPanel_01_20}, 0, 1);
            judgeItem(m_pMenu, m_pMenu->m_pItems[118], next(1));
            onLeftDown(closeOnClickOf(m_pMenu));
            blink({m_pMenu->m_pItems[118], m_pMenu->m_pItems[19], m_pMenu->m_pTabButtons[0]});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3091, 3091)

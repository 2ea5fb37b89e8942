// Question 3149: on the drawing-tools tab, item 8 of the sub-menu under item 6 of drop-down bk_10_30, then
// tab item 25; three frames of a dialog by their hot spots, left with its close button.
#include "QuestionFactory.h"
#include "RibbonSetups.h"

using namespace kit;
using M = CMenu_PPT07Main;

namespace q3149 {
constexpr CPoint kClose { 655, 473 };
}  // namespace q3149

class CTM3149 : public CRibbonQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu,
                        drawingTools({&M::BuildPanel_Art_10, &M::BuildPanel_Art_10_30, &M::BuildPanel_Art_10_30_06}),
                        {{item(6358), next(1)}}, {item(4586), item(6100), item(6358), tabButton(9)});
            break;
        case 2:
            ribbonFrame(m_pMenu2, drawingTools({&M::BuildPanel_Art_10}), {{item(4587), next(1)}},
                        {item(4587), tabButton(9)});
            break;
        case 3:
        case 4:
        case 5:
            onLeftDown(hotSpot(0, 1));
            // Closing the dialog early goes back to its first frame (on frame 3 the frame stays).
            m_pClose[n - 3] = imageButton("btn_close", q3149::kClose.x, q3149::kClose.y);
            judge(m_pClose[n - 3], go(1, 3));
            break;
        case 6:
            m_pClose[3] = imageButton("btn_close", q3149::kClose.x, q3149::kClose.y);
            judge(m_pClose[3], go(1, 7));
            blink({m_pClose[3]}, true);
            break;
        }
    }

private:
    // The drawing-tools context with its first tab shown; each frame has a ribbon of its own.
    static RibbonSetup drawingTools(PptBuilders builders)
    {
        return contextTab(5, 161, 10, builders, GetterStyle::FrameSelecting);
    }

    M* m_pMenu { nullptr };
    M* m_pMenu2 { nullptr };
    CButtonST* m_pClose[4] {};
};

REGISTER_QUESTION(CTM3149, 3149)

// Question 3390: chart tab-11 item btn_11_17 opens the 3-D rotation page; "45°" and "50°" typed, the box
// ticked, btn_close.
#include "ButtonEx.h"
#include "StepButtons.h"
#include "EditEx.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

// Runs in two frames: a ribbon item leads to the rotation page, where both angles and the box are
// judged together by one button. The angles may be typed in either order, because nothing is
// judged before btn_close.
class CTM3390 : public CStepButtonsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_Tubiao_11}, .context = 2, .shownPanel = 101, .tab = 11},
                        {{item(2850), next(1)}}, {item(2850), tabButton(10)});
            break;
        case 2:
            m_pX = edit(CRect(449, 159, 488, 173), "20°");
            m_pY = edit(CRect(449, 188, 488, 201), "15°");
            m_pBox = checkBox(CRect(389, 422, 399, 432));
            // Create the three controls before this call, which is given their pointers. The
            // accepted texts carry the degree sign, as the starting "20°" and "15°" do.
            stepButton("btn_close", {655, 517}, next(1),
                       allOf({textIs(m_pX, {"45°"}), textIs(m_pY, {"50°"}), checkIs(m_pBox, 1)}));
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CEditEx* m_pX { nullptr };
    CEditEx* m_pY { nullptr };
    CButtonEx* m_pBox { nullptr };
};

REGISTER_QUESTION(CTM3390, 3390)

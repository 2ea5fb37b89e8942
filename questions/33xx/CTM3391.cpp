// Question 3391: the chart selected by a click on it, chart tab-11 drop-down btn_11_10 item 6, then all
// three boxes ticked and btn_close.
#include "ButtonEx.h"
#include "StepButtons.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3391 : public CStepButtonsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            // The whole chart the slide draws takes the click, its title and legend as well as its plot.
            onLeftDown(areaClick(openLeftTop(299, 205, 800, 462), next(1)));
            break;
        case 2:
            ribbonFrame(m_pMenu,
                        {.builders = {&M::BuildPanel_Tubiao_11, &M::BuildPanel_Tubiao_11_10}, .context = 2,
                         .shownPanel = 101, .tab = 11},
                        {{item(2982), next(1)}}, {item(2843), item(2982), tabButton(10)});
            break;
        case 3:
            m_pBoxes[0] = checkBox(CRect(389, 109, 399, 120));
            m_pBoxes[1] = checkBox(CRect(389, 128, 399, 137));
            m_pBoxes[2] = checkBox(CRect(389, 146, 399, 156));
            stepButton("btn_close", {655, 517}, next(1),
                       allOf({checkIs(m_pBoxes[0], 1), checkIs(m_pBoxes[1], 1), checkIs(m_pBoxes[2], 1)}));
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CButtonEx* m_pBoxes[3] {};
};

REGISTER_QUESTION(CTM3391, 3391)

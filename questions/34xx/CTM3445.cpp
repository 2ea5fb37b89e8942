// Question 3445: the slide master from tab-7 item btn_07_05; a layout clicked and deleted with master-tab
// item btn_10_03 or the Delete key; then a picture dragged into the footer.
#include "../33xx/StepButtons.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3445 : public CStepButtonsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            openSlideMaster(m_pMenu);
            break;
        case 2:
        case 4:
            onLeftDown(hotSpot(0, 1));
            break;
        case 3:
            ribbonFrame(m_pMenu2,
                        {.builders = {&M::BuildPanel_Muban_10}, .context = 8, .shownPanel = 296,
                         .getter = GetterStyle::FrameSelecting},
                        {{item(10119), next(1)}}, {item(10119), tabButton(9)});
            onKey(VK_DELETE, VK_DELETE, next(2));
            break;
        case 5:
            dragImage({.size = {163, 46}, .source = openLeftTop(303, 500, 470, 548),
                       .drop = openLeftTop(487, 500, 732, 546), .outcome = next(1), .picture = CPoint(304, 493)});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    M* m_pMenu2 { nullptr };
};

REGISTER_QUESTION(CTM3445, 3445)

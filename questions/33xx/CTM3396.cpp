// Question 3396: tab-1 drop-down btn_01_07, layout btn_01_07_0303; a picture chosen through two hot spots
// and btn_insert; cancel goes back to the picture placeholder's frame.
#include "StepButtons.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3396 : public CStepButtonsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_01, &M::BuildPanel_01_07}, .shownPanel = 0, .tab = 1},
                        {{item(74), next(1)}}, {item(74), item(6), tabButton(0)});
            break;
        case 2:
            onLeftDown(hotSpot(0, 1));
            break;
        case 3:
            buttonRow({{"btn_quxiao", 816, 488, go(1, 2)}});
            onLeftDown(hotSpot(0, 1));
            break;
        case 4:
            stepButton("btn_insert", {713, 489}, go(1, 5));
            buttonRow({{"btn_quxiao", 816, 488, go(1, 2)}});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3396, 3396)

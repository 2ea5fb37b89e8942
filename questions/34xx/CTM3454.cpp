// Question 3454: tab-2 drop-down btn_02_18 entry btn_02_18_01 opens a dialog; a place clicked, btn_ok,
// btn_zidong, then a picture dragged onto its place.
#include "../33xx/StepButtons.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

// Opens a dialog from a ribbon drop-down, confirms a choice in it, and ends with a button and a
// drag on the later frames. Until the hot spot of frame 2 is clicked, btn_quxiao is the only
// button set up; btn_ok comes with frame 3.
class CTM3454 : public CStepButtonsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_02_18, &M::BuildPanel_02}}, {{item(1214), next(1)}},
                        {item(918), item(1214), tabButton(1)});
            break;
        case 2:
            buttonRow({{"btn_quxiao", 816, 488, go(1, 1)}});
            onLeftDown(hotSpot(0, 1));
            break;
        case 3:
            stepButton("btn_ok", {733, 489}, go(1, 4));
            buttonRow({{"btn_quxiao", 816, 488, go(1, 1)}});
            break;
        case 4:
            stepButton("btn_zidong", {411, 358}, go(1, 5));
            break;
        case 5:
            // The 24 by 25 picture is taken up within x 581 to 607, y 297 to 324 and dropped
            // within x 680 to 798, y 377 to 486.
            dragImage({.size = {24, 25}, .source = openLeftTop(581, 297, 607, 324),
                       .drop = openLeftTop(680, 377, 798, 486), .outcome = next(1)});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3454, 3454)

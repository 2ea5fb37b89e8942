// Question 3208: a new slide of layout btn_01_06_0102 from tab 1 (the ribbon opens on tab 2), the table
// icon of its content placeholder, then 8 columns and 6 rows in the number boxes.
#include "DialogControls.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3208 : public CDialogControlsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu,
                        {.builders = {&M::BuildPanel_01_06, &M::BuildPanel_01, &M::BuildPanel_02}},
                        {{item(53), next(1)}}, {item(53), item(5), tabButton(0)});
            break;
        case 2:
            onLeftDown(hotSpot(0, 1));
            break;
        case 3:
            m_boxes = numberBoxes("8", "6", 2);
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    NumberBoxes m_boxes;
};

REGISTER_QUESTION(CTM3208, 3208)

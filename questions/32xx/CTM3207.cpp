// Question 3207: a table of 8 columns and 8 rows, from item btn_02_01_09 of tab-2 drop-down bk_02_01 and the
// number boxes, or the grid cell in row 8, column 8 of that drop-down, which makes the same table at once.
#include "DialogControls.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3207 : public CDialogControlsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_02_01, &M::BuildPanel_02}}, {{item(1006), next(1)}, {item(1003), go(2, 3)}},
                        {item(1006), item(901), tabButton(1)});
            break;
        case 2:
            m_boxes = numberBoxes("8", "8", 1);
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    NumberBoxes m_boxes;
};

REGISTER_QUESTION(CTM3207, 3207)

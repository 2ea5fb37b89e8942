// Question 3206: a table of 4 columns and 3 rows, from tab-2 drop-down bk_02_01: its item btn_02_01_09 and
// the number boxes, or the grid cell in row 3, column 4, which skips the dialog.
#include "DialogControls.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3206 : public CDialogControlsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_02_01, &M::BuildPanel_02}},
                        {{item(1006), next(2)}, {item(949), go(1, 3)}},
                        {item(1006), item(949), item(901), tabButton(1)});
            break;
        case 2:
            m_boxes = numberBoxes("4", "3", 1);
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    NumberBoxes m_boxes;
};

REGISTER_QUESTION(CTM3206, 3206)

// Question 3209: a table of 5 columns and 5 rows (item btn_02_01_09 of bk_02_01, the number boxes), then
// item 10 of table-tools tab 10 on a second ribbon.
#include "DialogControls.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3209 : public CDialogControlsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu,
                        {.builders = {&M::BuildPanel_02_01, &M::BuildPanel_02}, .getter = GetterStyle::FrameSelecting},
                        {{item(1006), next(1)}}, {item(1006), item(901), tabButton(1)});
            break;
        case 2:
            m_boxes = numberBoxes("5", "5", 1);
            break;
        case 3:
            tableRibbon(m_pMenu2, 10, {&M::BuildPanel_Table_10}, 8649, {item(8649), tabButton(9)},
                        GetterStyle::FrameSelecting);
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    NumberBoxes m_boxes;
    M* m_pMenu2 { nullptr };
};

REGISTER_QUESTION(CTM3209, 3209)

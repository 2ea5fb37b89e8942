// Question 3230: the table chosen, then items 14 and 18 of table-tools tab 11, each on a frame with a
// ribbon of its own.
#include "DialogControls.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3230 : public CDialogControlsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            onLeftDown(hotSpot(0, 1));
            break;
        case 2:
            tableRibbon(m_pMenu, 11, {&M::BuildPanel_Table_11}, 10070, {item(10070), tabButton(10)},
                        GetterStyle::FrameSelecting);
            break;
        case 3:
            tableRibbon(m_pMenu2, 11, {&M::BuildPanel_Table_11}, 10074, {item(10074), tabButton(10)},
                        GetterStyle::FrameSelecting);
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    M* m_pMenu2 { nullptr };
};

REGISTER_QUESTION(CTM3230, 3230)

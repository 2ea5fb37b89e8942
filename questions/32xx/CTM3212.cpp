// Question 3212: items 5 and then 3 of table-tools tab 10, each on a frame with a ribbon of its own.
#include "DialogControls.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3212 : public CDialogControlsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            tableRibbon(m_pMenu, 10, {&M::BuildPanel_Table_10}, 8644, {item(8644), tabButton(9)},
                        GetterStyle::FrameSelecting);
            break;
        case 2:
            tableRibbon(m_pMenu2, 10, {&M::BuildPanel_Table_10}, 8642, {item(8642), tabButton(9)},
                        GetterStyle::FrameSelecting);
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    M* m_pMenu2 { nullptr };
};

REGISTER_QUESTION(CTM3212, 3212)

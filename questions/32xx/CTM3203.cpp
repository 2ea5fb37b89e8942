// Question 3203: SmartArt-tools tab 11, item btn_12_10_11 of the drop-down of item 11, then a picture
// chosen and inserted (a spot, btn_insert).
#include "DialogControls.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3203 : public CDialogControlsQuestion {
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
            ribbonFrame(m_pMenu,
                        {.builders = {&M::BuildPanel_Smart_11, &M::BuildPanel_Smart_11_11},
                         .context = 6,
                         .shownPanel = 224,
                         .tab = 11},
                        {{item(7096), next(1)}}, {item(6908), item(7096), tabButton(10)});
            break;
        case 3:
        case 4:
            insertChain(n, 2, 4);
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3203, 3203)

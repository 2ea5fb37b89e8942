// Question 3004: item 2 of the quick-access drop-down.
//
// | Frame | Built on first display                                           | Judged                                 | Method | Then                         |
// |-------|------------------------------------------------------------------|----------------------------------------|--------|------------------------------|
// | 1     | ribbon; bk_09, bk_02 built; blink: the item, the arrow           | click of item 2 of bk_09 (slot 1561)   | 1      | close the ribbon, next frame |
//
// A click on the frame closes the ribbon's menus.
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3004 : public CRibbonQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1)
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_09, &M::BuildPanel_02}}, {{item(1561), next(1)}}, {item(1561), tabButton(8)});
    }

private:
    CMenu_PPT07Main* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3004, 3004)

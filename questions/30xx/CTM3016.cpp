// Question 3016: a new presentation, from the Office-button menu and the create dialog, or by Ctrl+N.
//
// | Frame | Built on first display                                     | Judged                   | Method | Then                         |
// |-------|------------------------------------------------------------|--------------------------|--------|------------------------------|
// | 1     | ribbon; bk_08, bk_02 built; blink: item 1, Office button   | click of item 1 of bk_08 | 1      | close the ribbon, next frame |
// | 1     |                                                            | N while Ctrl is down     | 2      | frame 3                      |
// | 2     | btn_create at (632, 534), btn_quxiao at (716, 534)         | click of btn_create      | 1      | frame 3                      |
// | 2     | blink and children: btn_create                             | click of btn_quxiao      | 1      | frame 1                      |
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3016 : public CRibbonQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_08, &M::BuildPanel_02}}, {{item(1530), next(1)}},
                        {item(1530), tabButton(7)});
            onKey('N', VK_CONTROL, go(2, 3));
            break;
        case 2: {
            const auto row = buttonRow({{"btn_create", 632, 534, go(1, 3)}, {"btn_quxiao", 716, 534, go(1, 1)}});
            blink({row[0]}, true);
            break;
        }
        }
    }

private:
    CMenu_PPT07Main* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3016, 3016)

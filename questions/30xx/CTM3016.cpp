// Question 3016: a new presentation, from the Office-button menu and the create dialog, or by Ctrl+N.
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
            // Ctrl+N skips the create dialog: it goes straight to frame 3, where btn_create on
            // frame 2 also leads, while item 1530 goes through frame 2.
            onKey('N', VK_CONTROL, go(2, 3));
            break;
        case 2: {
            // Keep btn_create first, because row[0] below picks the button that blinks; btn_quxiao
            // leads back to frame 1.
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

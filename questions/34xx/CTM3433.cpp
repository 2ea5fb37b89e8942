// Question 3433: item 10 of the Office menu, a hot spot on each of two frames of its dialog, btn_ok.
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3433 : public CRibbonQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_08, &M::BuildPanel_02}}, {{item(1539), next(1)}},
                        {item(1539), tabButton(7)});
            break;
        case 2:
        case 3:
        case 4: {
            const auto row = buttonRow({{"btn_ok", 672, 534, go(1, n == 4 ? 5 : 1)}, {"btn_quxiao", 756, 534, go(1, 1)}});
            if (n == 4)
                blink({row[0]}, true);
            else
                onLeftDown(hotSpot(0, 1));
            break;
        }
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3433, 3433)

// Question 3427: a hot spot, gallery cell (17, 9) from tab 1 or tab 2, a rectangle drawn, then a file
// chosen through btn_liunan's browse dialog and btn_ok.
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;
using M = CMenu_PPT07Main;

namespace q3427 {
constexpr CPoint kStart { 512, 427 };
constexpr CPoint kTarget { 654, 482 };
}  // namespace q3427

class CTM3427 : public CRibbonQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
        case 5:
        case 6:
            onLeftDown(hotSpot(0, 1));
            if (n != 1)
                judge(imageButton("btn_quxiao", 816, 488), go(1, 4));
            break;
        case 2:
            ribbonFrame(m_pMenu,
                        {.builders = {&M::BuildPanel_01_39_For02_05, &M::BuildPanel_01_39, &M::BuildPanel_01,
                                      &M::BuildPanel_02}},
                        {{item(421), next(1)}, {item(1176), next(2)}},
                        {item(905), item(38), item(1176), item(421), tabButton(1), tabButton(0)});
            break;
        case 3:
            drawShape({.start = q3427::kStart, .overlayTarget = q3427::kTarget, .end = square(q3427::kTarget, 200),
                       .outcome = next(1)});
            onMouseMove(crossOver({square(q3427::kStart, 200)}));
            break;
        case 4: {
            const auto row = buttonRow({{"btn_liunan", 480, 227, go(1, 5)}, {"btn_ok", 408, 424, go(1, 3)},
                                        {"btn_quxiao", 492, 424, go(1, 3)}});
            blink({row[0]}, true);
            break;
        }
        case 7:
        case 8: {
            const bool browse = n == 7;
            const auto row = buttonRow({{"btn_ok", browse ? 733 : 408, browse ? 489 : 424, go(1, n + 1)},
                                        {"btn_quxiao", browse ? 816 : 492, browse ? 488 : 424, go(1, browse ? 4 : 3)}});
            blink({row[0]}, true);
            break;
        }
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3427, 3427)

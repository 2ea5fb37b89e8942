// Question 3312: the next slide added to the one chosen with Shift (or Ctrl) held, then tab 4's transition
// and its sound, each on a ribbon of its own.
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3312 : public CRibbonQuestion {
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
            // With both keys down Shift wins.
            onLeftDown(areaClick(openLeftTop(19, 457, 137, 548), go(1, 3), keyHeld(VK_SHIFT)));
            onLeftDown(areaClick(openLeftTop(19, 457, 137, 548), go(2, 3), keyHeld(VK_CONTROL)));
            break;
        case 3:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_04}, .shownPanel = 56, .getter = GetterStyle::FrameSelecting},
                        {{item(1376), next(1)}}, {item(1376), tabButton(3)});
            break;
        case 4:
            ribbonFrame(m_pMenu2, {.builders = {&M::BuildPanel_04, &M::BuildPanel_04_10}, .shownPanel = 56,
                                   .getter = GetterStyle::FrameSelecting},
                        {{item(1404), next(1)}}, {item(1377), item(1404), tabButton(3)});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    M* m_pMenu2 { nullptr };
};

REGISTER_QUESTION(CTM3312, 3312)

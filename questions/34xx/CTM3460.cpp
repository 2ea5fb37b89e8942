// Question 3460: on tab 4, entry btn_04_10_09, entry btn_04_11_01, then item btn_04_12; each frame with its
// own ribbon.
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3460 : public CRibbonQuestion {
public:
    void SetupFrame(int n) override
    {
        // BeginFrame returns false for a frame number out of range or a frame without a window, so
        // nothing is built then.
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            // tabButton counts from zero, so tabButton(3) is the button of tab 4.
            tabFourFrame(m_pMenus[0], {&M::BuildPanel_04, &M::BuildPanel_04_10}, 1401, {item(1377), item(1401), tabButton(3)});
            break;
        case 2:
            tabFourFrame(m_pMenus[1], {&M::BuildPanel_04, &M::BuildPanel_04_11}, 1415, {item(1378), item(1415), tabButton(3)});
            break;
        case 3:
            tabFourFrame(m_pMenus[2], {&M::BuildPanel_04}, 1379, {item(1379), tabButton(3)});
            break;
        }
    }

private:
    void tabFourFrame(M*& member, std::initializer_list<void (M::*)()> builders, int judged,
                      std::initializer_list<RibbonButton> blinking)
    {
        // Three ribbons of one class can exist side by side, so the getter must pick the one built
        // on the frame now shown; with LastStored, callbacks on an earlier frame could reach a
        // later frame's ribbon. Settling next(1) records method 1 and moves one frame on.
        ribbonFrame(member, {.builders = builders, .shownPanel = 56, .getter = GetterStyle::FrameSelecting},
                    {{item(judged), next(1)}}, blinking);
    }

    M* m_pMenus[3] {};
};

REGISTER_QUESTION(CTM3460, 3460)

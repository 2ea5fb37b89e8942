// Question 3306: an effect dragged down the animation list (or the next-item button), then the show started
// from the current slide: tab 5, the show button or Shift+F5.
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3306 : public CRibbonQuestion {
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
            dragImage({.size = {192, 22}, .source = openLeftTop(812, 332, 1015, 355),
                       .drop = openLeftTop(813, 372, 1013, 454), .outcome = next(1)});
            m_pNext = imageButton("btn_next", 948, 461);
            judge(m_pNext, next(2));
            blink({m_pNext});
            break;
        case 3:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_04, &M::BuildPanel_05}, .shownPanel = 56},
                        {{item(1457), next(1)}}, {item(1457), tabButton(4)});
            m_pShow = imageButton("btn_huandeng", 881, 487);
            judge(m_pShow, go(2, 4));
            blink({m_pShow});
            onKey(VK_F5, VK_SHIFT, next(3));
            break;
        }
    }

private:
    CButtonST* m_pNext { nullptr };
    M* m_pMenu { nullptr };
    CButtonST* m_pShow { nullptr };
};

REGISTER_QUESTION(CTM3306, 3306)

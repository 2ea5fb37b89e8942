// Question 3457: the diamond from the shapes gallery (tab 1's or tab 2's copy), drawn from (497, 361) to
// near (680, 448); the overlay's cross point (640, 370) lies outside that end square, as built.
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;
using M = CMenu_PPT07Main;

namespace q3457 {
constexpr CPoint kStart { 497, 361 };
}  // namespace q3457

class CTM3457 : public CRibbonQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu,
                        {.builders = {&M::BuildPanel_01_39_For02_05, &M::BuildPanel_01_39, &M::BuildPanel_01,
                                      &M::BuildPanel_02}},
                        {{item(355), next(1)}, {item(1110), next(2)}},
                        {item(905), item(38), item(1110), item(355), tabButton(1), tabButton(0)});
            break;
        case 2:
            onMouseMove(crossOver({square(q3457::kStart, 50)}));
            drawShape({.start = q3457::kStart, .startReach = 200, .overlayTarget = {640, 370},
                       .end = square({680, 448}, 50), .shape = Shape::Diamond, .outcome = next(1)});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3457, 3457)

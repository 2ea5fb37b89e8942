// Question 3372: a hot spot, a selection rectangle dragged from a fixed anchor (the overlay's cross-cursor
// point lies outside the judged square, as the question is laid out), the ruler's marker dragged one step right
// along the ruler with its guide, then a click in the slide area.
#include "CQuestion.h"
#include "QuestionFactory.h"

using namespace kit;

namespace q3372 {
inline constexpr CPoint kAnchor { 446, 289 };
}  // namespace q3372

class CTM3372 : public CQuestion {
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
            onMouseMove(crossOver({square(q3372::kAnchor, 200)}));
            selectArea({.anchor = q3372::kAnchor, .anchorReach = 50, .overlayTarget = {774, 442},
                        .end = square({738, 332}, 50), .outcome = next(1)});
            break;
        case 3:
            // The marker slides along the ruler with its guide down the slide, to the slide's foot.
            dragImage({.size = {17, 20}, .source = openLeftTop(436, 169, 454, 189), .drop = openLeftTop(479, 175, 503, 196),
                       .outcome = next(1), .guideTo = 500});
            break;
        case 4:
            onLeftDown(areaClick(openLeftTop(184, 167, 1005, 501), next(1)));
            break;
        }
    }
};

REGISTER_QUESTION(CTM3372, 3372)

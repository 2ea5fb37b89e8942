// Question 3072: a hot spot, Enter, a selection rectangle over the new line's text, then the selected
// text (95 x 25) dragged down onto the slide's body.
#include "CQuestion.h"
#include "QuestionFactory.h"

using namespace kit;

namespace q3072 {
constexpr CPoint kAnchor { 416, 269 };
constexpr CPoint kTarget { 522, 297 };
}  // namespace q3072

class CTM3072 : public CQuestion {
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
            onKey(VK_RETURN, VK_RETURN, next(1));
            break;
        case 3:
            selectArea({.anchor = q3072::kAnchor, .overlayTarget = q3072::kTarget, .end = square(q3072::kTarget, 30),
                        .outcome = next(1)});
            onMouseMove(crossOver({square(q3072::kAnchor, 30)}));
            break;
        case 4:
            // Words dragged show where they will go: the insertion point at the pointer.
            dragImage({.image = "bk_insert.jpg", .size = {14, 28}, .source = range(416, 519, 267, 297),
                       .drop = range(402, 767, 370, 441), .outcome = next(1), .hotSpot = CPoint(0, 0)});
            break;
        }
    }
};

REGISTER_QUESTION(CTM3072, 3072)

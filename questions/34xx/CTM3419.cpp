// Question 3419: a rectangle from the gallery drawn on the slide, "操作说明" typed into it and selected,
// then two drawing-tools items: one of a drop-down, one of a sub-menu.
#include "DrawnShapeSteps.h"
#include "QuestionFactory.h"

using namespace kit;

namespace q3419 {
constexpr DrawnShape kShape { .fromTab1 = 398, .fromTab2 = 1153, .start = {443, 284}, .target = {727, 422},
                              .shape = Shape::Rectangle, .menuTrigger = range(472, 680, 280, 395),
                              .editRect = {498, 312, 664, 365}, .text = "操作说明", .anchor = {523, 317},
                              .selectTo = {634, 357} };
}  // namespace q3419

class CTM3419 : public CDrawnShapeSteps {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 6:
            artFrame(m_pMenu6, {&M::BuildPanel_Art_10, &M::BuildPanel_Art_10_27}, 5739, {item(4583), item(5739)});
            break;
        case 7:
            artFrame(m_pMenu7, {&M::BuildPanel_Art_10, &M::BuildPanel_Art_10_30, &M::BuildPanel_Art_10_30_05}, 6320,
                     {item(4586), item(6099), item(6320)});
            break;
        default:
            shapeStep(n, q3419::kShape);
        }
    }

private:
    M* m_pMenu6 { nullptr };
    M* m_pMenu7 { nullptr };
};

REGISTER_QUESTION(CTM3419, 3419)

// Question 3418: an ellipse from the gallery drawn on the slide, "我要考试" typed into it and selected,
// then tab-1 item 11's entry 15 and two drawing-tools sub-menu items; a click on the slide finishes.
#include "DrawnShapeSteps.h"
#include "QuestionFactory.h"

using namespace kit;

namespace q3418 {
constexpr DrawnShape kShape { .fromTab1 = 403, .fromTab2 = 1158, .start = {453, 273}, .target = {720, 393},
                              .shape = Shape::Ellipse, .menuTrigger = range(446, 733, 263, 403),
                              .editRect = {471, 306, 702, 358}, .text = "我要考试", .anchor = {551, 321},
                              .selectTo = {626, 344} };
}  // namespace q3418

class CTM3418 : public CDrawnShapeSteps {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 6:
            // The callout stays selected: its drawing tools stand beside the tabs, where the next steps open them.
            ribbonFrame(m_pMenu6, {.builders = {&M::BuildPanel_01_11, &M::BuildPanel_01}, .context = kDrawingToolsContext,
                                   .shownPanel = 0, .tab = 1, .getter = GetterStyle::FrameSelecting},
                        {{item(108), next(1)}}, {item(10), item(108), tabButton(0)});
            break;
        case 7:
            artFrame(m_pMenu7, {&M::BuildPanel_Art_10, &M::BuildPanel_Art_10_30, &M::BuildPanel_Art_10_30_03}, 6221,
                     {item(4586), item(6097), item(6221)});
            break;
        case 8:
            artFrame(m_pMenu8, {&M::BuildPanel_Art_10, &M::BuildPanel_Art_10_29, &M::BuildPanel_Art_10_29_11}, 6001,
                     {item(4585), item(5993), item(6001)});
            break;
        case 9:
            onLeftDown(areaClick(range(170, 1000, 166, 497), next(1)));
            break;
        default:
            shapeStep(n, q3418::kShape);
        }
    }

private:
    M* m_pMenu6 { nullptr };
    M* m_pMenu7 { nullptr };
    M* m_pMenu8 { nullptr };
};

REGISTER_QUESTION(CTM3418, 3418)

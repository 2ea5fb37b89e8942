// Question 3288: item 7 of view tab 7 (the notes master), then "审计学" typed over the master text and
// confirmed by a click beside the box.
#include "ChartToolFrames.h"
#include "QuestionFactory.h"

namespace q3288 {
using namespace chart;
using kit::item;
using kit::tabButton;
inline constexpr RibbonStep kNotesMaster { .builders = {&M::BuildPanel_07, &M::BuildPanel_02}, .target = 1512,
                                           .blinking = {item(1512), tabButton(6), kNoButton, kNoButton} };
}  // namespace q3288

class CTM3288 : public CChartQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            stepFrame(m_pMenu, q3288::kNotesMaster);
            break;
        case 2:
            m_pText = edit(CRect(398, 348, 608, 365), "单击此处编辑母版文本样式");
            onLeftDown(areaClick(kit::range(4, 1004, 163, 546), kit::next(1), kit::textIs(m_pText, {"审计学"})));
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CEditEx* m_pText { nullptr };
};

REGISTER_QUESTION(CTM3288, 3288)

// Question 3299: item 2 of the Office menu's save-as sub-menu, then the name "审计模式.ppsx" typed over
// "审计学4.ppsx" and saved.
#include "ChartToolFrames.h"
#include "QuestionFactory.h"

namespace q3299 {
using namespace chart;
using kit::item;
using kit::tabButton;
// Frame 1 leads to a dialog page where the name is typed and confirmed, and btn_quxiao there
// returns to frame 1. The step sets neither shownPanel nor tab, so RibbonStep's defaults open tab
// 2, whose panel BuildPanel_02 supplies.
inline constexpr RibbonStep kSaveAs { .builders = {&M::BuildPanel_08, &M::BuildPanel_08_04, &M::BuildPanel_02},
                                      .target = 1542, .blinking = {item(1542), item(1533), tabButton(7), kNoButton} };
}  // namespace q3299

class CTM3299 : public CChartQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            stepFrame(m_pMenu, q3299::kSaveAs);
            break;
        case 2:
            // The edit box is created before the button because the button's condition is built
            // from m_pName.
            m_pName = edit(CRect(375, 431, 830, 445), "审计学4.ppsx");
            confirmButton("btn_save", 775, 490, kit::next(1), kit::textIs(m_pName, {"审计模式.ppsx"}), false);
            dialogPage({{"btn_quxiao", 858, 489, kit::go(1, 1)}});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CEditEx* m_pName { nullptr };
};

REGISTER_QUESTION(CTM3299, 3299)

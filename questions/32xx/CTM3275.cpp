// Question 3275: item 22 of the theme-colours drop-down of tab 3 (new theme colours), two colours each from
// the colour pop-up of its page (or a press in its colour button's rectangle), the name "主题色", save.
#include "ChartToolFrames.h"
#include "EditEx.h"
#include "QuestionFactory.h"

namespace q3275 {
using namespace chart;
using kit::item;
using kit::tabButton;
// The theme-colours ids follow on from 1274, so item 22 is 1296.
inline constexpr RibbonStep kColours { .builders = {&M::BuildPanel_03, &M::BuildPanel_03_12, &M::BuildPanel_02},
                                       .shownPanel = kTab3Panel, .tab = 3, .target = 1296,
                                       .blinking = {item(1266), item(1296), tabButton(2), kNoButton} };
}  // namespace q3275

using kit::go;

class CTM3275 : public CChartQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            stepFrame(m_pMenu, q3275::kColours);
            break;
        // The area is x 450 to 494 and y 115 to 137, and the point passed after it, (450, 137), is
        // its lower left corner.
        case 2:
            m_pColour = colourPicker(kit::range(450, 494, 115, 137), CPoint(450, 137), "btn_color", 61,
                                     kit::GetterStyle::FrameSelecting);
            saveOrCancel(go(1, 1));
            break;
        // The second colour has its own button name, number and pointer, so it does not overwrite
        // what frame 2 stored in m_pColour. Its area lies below the first one, from y 142 to 165.
        case 3:
            m_pColour2 = colourPicker(kit::range(450, 496, 142, 165), CPoint(450, 165), "btn_color1", 63,
                                      kit::GetterStyle::FrameSelecting, CPoint(450, 143));
            saveOrCancel(go(1, 1));
            break;
        // saveOrCancel() is not used here: confirmButton makes btn_save at the same place, (578,
        // 493), and ties it to the typed name, so dialogPage adds Cancel alone.
        case 4:
            m_pName = edit(CRect(363, 468, 729, 482), "自定义 1");
            confirmButton("btn_save", 578, 493, kit::next(1), kit::textIs(m_pName, {"主题色"}));
            dialogPage({{"btn_quxiao", 662, 493, go(1, 1)}});
            break;
        }
    }

private:
    // The outcome of Save is a parameter, but both callers pass go(1, 1): saving before the name
    // page starts again from the drop-down, just as Cancel does.
    void saveOrCancel(kit::Outcome save) { dialogPage({{"btn_save", 578, 493, save}, {"btn_quxiao", 662, 493, go(1, 1)}}); }

    M* m_pMenu { nullptr };
    CPopPPT07Color* m_pColour { nullptr };
    CPopPPT07Color* m_pColour2 { nullptr };
    CEditEx* m_pName { nullptr };
};

REGISTER_QUESTION(CTM3275, 3275)

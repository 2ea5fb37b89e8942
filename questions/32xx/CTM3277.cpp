// Question 3277: the last item of the theme gallery of tab 3 (save the theme), then the name "希望.thmx"
// typed over "主题 1.thmx" and saved.
#include "ChartToolFrames.h"
#include "EditEx.h"
#include "QuestionFactory.h"

namespace q3277 {
using namespace chart;
using kit::item;
using kit::tabButton;
inline constexpr RibbonStep kSaveTheme { .builders = {&M::BuildPanel_03, &M::BuildPanel_03_18, &M::BuildPanel_02},
                                         .shownPanel = kTab3Panel, .tab = 3, .target = 1367,
                                         .blinking = {item(1272), item(1367), tabButton(2), kNoButton} };
}  // namespace q3277

class CTM3277 : public CChartQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            stepFrame(m_pMenu, q3277::kSaveTheme);
            break;
        case 2:
            m_pName = edit(CRect(333, 430, 787, 443), "主题 1.thmx");
            confirmButton("btn_save", 733, 489, kit::next(1), kit::textIs(m_pName, {"希望.thmx"}), false);
            dialogPage({{"btn_quxiao", 816, 488, kit::go(1, 1)}});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CEditEx* m_pName { nullptr };
};

REGISTER_QUESTION(CTM3277, 3277)

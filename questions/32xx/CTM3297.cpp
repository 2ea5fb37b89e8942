// Question 3297: item 14 of tab panel 2 (slide numbers), a check box, the first radio button, a second
// check box confirmed by btn_all, then the last item of the slide master's tab. Frame 3 marks its first
// radio button for the hint (the content outlines it) instead of btn_all, which leads back.
#include "ChartToolFrames.h"
#include "QuestionFactory.h"

namespace q3297 {
using namespace chart;
using kit::item;
using kit::tabButton;
inline constexpr RibbonStep kNumbers { .context = kit::kSlideMasterView, .builders = {&M::BuildPanel_02}, .target = 914,
                                       .blinking = {item(914), tabButton(1), kNoButton, kNoButton} };
// Shown on the insert tab the first step left; the learner opens the master's tab for its item.
inline constexpr RibbonStep kMasterLast { .context = 8, .builders = {&M::BuildPanel_Muban_10, &M::BuildPanel_02},
                                          .target = 10135, .blinking = {item(10135), tabButton(9), kNoButton, kNoButton} };
}  // namespace q3297

using kit::go;

class CTM3297 : public CChartQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            stepFrame(m_pMenu, q3297::kNumbers, kit::GetterStyle::FrameSelecting);
            break;
        case 2:
            m_pCheck = checkBox(CRect(192, 176, 202, 186));
            judge(m_pCheck, kit::next(1), kit::checkIs(m_pCheck, 1));
            backButtons(true);
            break;
        case 3: {
            auto [first, second] = radioPair(CRect(209, 193, 221, 207), CRect(209, 272, 221, 285), false);
            judge(first, kit::next(1), kit::checkIs(first, 1));
            m_pFirst = first;
            backButtons(true);
            break;
        }
        case 4:
            m_pCheck2 = checkBox(CRect(192, 312, 202, 322));
            confirmButton("btn_all", 507, 157, kit::next(1), kit::checkIs(m_pCheck2, 1), false);
            backButtons(false);
            break;
        case 5:
            stepFrame(m_pMenu2, q3297::kMasterLast, kit::GetterStyle::FrameSelecting);
            break;
        }
    }

private:
    // btn_quxiao and btn_yingyong, and btn_all where the page does not judge it, back to frame 1.
    void backButtons(bool withAll)
    {
        if (withAll)
            dialogPage({{"btn_all", 507, 157, go(1, 1)}});
        dialogPage({{"btn_quxiao", 507, 211, go(1, 1)}, {"btn_yingyong", 507, 184, go(1, 1)}});
    }

    M* m_pMenu { nullptr };
    CButtonEx* m_pCheck { nullptr };
    CButtonEx* m_pFirst { nullptr };
    CButtonEx* m_pCheck2 { nullptr };
    M* m_pMenu2 { nullptr };
};

REGISTER_QUESTION(CTM3297, 3297)

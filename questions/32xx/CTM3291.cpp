// Question 3291: item 5 of view tab 7 (the slide master), item 4 of the master's tab (rename), then
// "母版样式" typed over "标题幻灯片"; each ribbon answers its getter on its own frame only.
#include "ChartToolFrames.h"
#include "QuestionFactory.h"

namespace q3291 {
using namespace chart;
using kit::item;
using kit::tabButton;
inline constexpr RibbonStep kRename { .context = 8, .builders = {&M::BuildPanel_Muban_10}, .shownPanel = kMasterPanel,
                                      .target = 10120, .blinking = {item(10120), tabButton(9), kNoButton, kNoButton} };
}  // namespace q3291

class CTM3291 : public CChartQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            stepFrame(m_pMenu, chart::kSlideMasterView, kit::GetterStyle::FrameSelecting);
            break;
        case 2:
            stepFrame(m_pMenu2, q3291::kRename, kit::GetterStyle::FrameSelecting);
            break;
        case 3:
            m_pName = edit(CRect(343, 291, 597, 305), "标题幻灯片");
            confirmButton("btn_rename", 609, 275, kit::next(1), kit::textIs(m_pName, {"母版样式"}), false);
            dialogPage({{"btn_quxiao", 609, 302, kit::go(1, 2)}});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    M* m_pMenu2 { nullptr };
    CEditEx* m_pName { nullptr };
};

REGISTER_QUESTION(CTM3291, 3291)

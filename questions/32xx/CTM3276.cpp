// Question 3276: item 8 of the theme-fonts drop-down of tab 3 (new theme fonts), a font in each of two
// lists, then the name "实例体" typed over "自定义 1" and saved.
#include "ChartToolFrames.h"
#include "ComboBox_Ex.h"
#include "EditEx.h"
#include "QuestionFactory.h"

namespace q3276 {
using namespace chart;
using kit::item;
using kit::tabButton;
inline constexpr RibbonStep kFonts { .builders = {&M::BuildPanel_03, &M::BuildPanel_03_13, &M::BuildPanel_02},
                                     .shownPanel = kTab3Panel, .tab = 3, .target = 1305,
                                     .blinking = {item(1267), item(1305), tabButton(2), kNoButton} };
}  // namespace q3276

using kit::go;

class CTM3276 : public CChartQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            stepFrame(m_pMenu, q3276::kFonts);
            break;
        case 2:
            m_pFonts = fontPage(CRect(295, 311, 498, 431), 0);
            break;
        case 3:
            m_pFonts2 = fontPage(CRect(295, 356, 498, 476), 10);
            break;
        case 4:
            m_pName = edit(CRect(354, 394, 738, 408), "自定义 1");
            confirmButton("btn_save", 583, 414, kit::next(1), kit::textIs(m_pName, {"实例体"}), false);
            dialogPage({{"btn_quxiao", 667, 414, go(1, 1)}});
            break;
        }
    }

private:
    // A font list (entry 9 selected) whose change to `wanted` moves on; Save and Cancel lead back.
    CComboBox_Ex* fontPage(const CRect& rect, int wanted)
    {
        CComboBox_Ex* fonts = combo(rect, chart::kThemeFonts, 9);
        judgeSelChange(fonts, kit::next(1), kit::selectionIs(fonts, wanted));
        dialogPage({{"btn_save", 583, 414, go(1, 1)}, {"btn_quxiao", 667, 414, go(1, 1)}});
        return fonts;
    }

    M* m_pMenu { nullptr };
    CComboBox_Ex* m_pFonts { nullptr };
    CComboBox_Ex* m_pFonts2 { nullptr };
    CEditEx* m_pName { nullptr };
};

REGISTER_QUESTION(CTM3276, 3276)

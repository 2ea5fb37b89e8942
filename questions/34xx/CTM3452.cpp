// Question 3452: a place clicked, font-menu item btn_ziti_03, "微软雅黑" in place of the theme's "宋体", btn_save; the
// dialog's buttons lead back to the menu's frame.
#include "../33xx/StepButtons.h"
#include "ComboBox_Ex.h"
#include "QuestionFactory.h"

using namespace kit;

namespace q3452 {
// The order matters, as frame 3 picks fonts by index from 0: "宋体" is 14, the starting choice, and
// "微软雅黑" is 15, the answer. A font put in before them shifts both numbers.
constexpr const char* kFonts[] { "方正舒体", "+中文正文", "仿宋_GB2312", "黑体", "华文彩云", "华文仿宋",
                                 "华文楷体", "华文隶书", "华文宋体", "华文中宋", "华文新魏", "华文行楷",
                                 "楷体_GB2312", "隶书", "宋体", "微软雅黑", "新宋体", "幼圆" };
}  // namespace q3452

// Reaches the theme font dialog through a shortcut menu and changes one font there. Frames 3 and 4
// are the same dialog before and after the choice, which moves on as soon as the selection
// changes. So btn_save leads back to the menu in frame 3 and finishes the step in frame 4.
class CTM3452 : public CStepButtonsQuestion {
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
            m_pFontMenu = component<CPopPPTZiti>(g_pfnGetPopPPTZiti, GetterStyle::LastStored, 23, 361);
            onRightDown(contextMenu(m_pFontMenu, {openLeftTop(781, 126, 1002, 187)}));
            // Items count from 0, so m_pItems[2] is btn_ziti_03.
            judgeItem(m_pFontMenu, m_pFontMenu->m_pItems[2], next(1));
            blink({m_pFontMenu->m_pItems[2]});
            break;
        case 3:
            m_pFonts = combo(CRect(295, 356, 498, 476), q3452::kFonts, 14);
            judgeSelChange(m_pFonts, next(1), selectionIs(m_pFonts, 15));
            buttonRow({{"btn_save", 583, 414, go(1, 2)}, {"btn_quxiao", 667, 414, go(1, 2)}});
            break;
        case 4:
            stepButton("btn_save", {583, 414}, go(1, 5));
            buttonRow({{"btn_quxiao", 667, 414, go(1, 2)}});
            break;
        }
    }

private:
    CPopPPTZiti* m_pFontMenu { nullptr };
    CComboBox_Ex* m_pFonts { nullptr };
};

REGISTER_QUESTION(CTM3452, 3452)

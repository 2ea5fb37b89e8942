// Question 3090: a selection drag from (504, 304) to (532, 346); tab-1 item btn_01_23 or text-menu item
// btn_font_05; a check box; btn_ok.
#include "ButtonEx.h"
#include "ButtonST.h"
#include "CQuestion.h"
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;
using M = CMenu_PPT07Main;

namespace q3090 {
// Steps through four frames: a drag selects an area, an item is picked from the ribbon or the text
// menu, a check box is ticked, and btn_ok confirms. SetupFrame builds only the controls of frame
// n, and the outcomes attached to them choose the frame that follows. A btn_quxiao leads back to
// frame 2, so the selection is not repeated.
constexpr CPoint kStart { 504, 304 };
constexpr CPoint kEnd { 532, 346 };
}  // namespace q3090

class CTM3090 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            selectArea({.anchor = q3090::kStart, .overlayTarget = q3090::kEnd, .end = square(q3090::kEnd, 30),
                        .outcome = next(1)});
            onMouseMove(crossOver({square(q3090::kStart, 200)}));
            break;
        case 2:
            m_pMenu = ribbon<M>(g_pfnGetMenu_PPT07Main, kDrawingToolsContext, {&M::BuildPanel_01}, 0, 1);
            // Slots count from zero, so btn_01_23 is m_pItems[22]. Picking it records method 1,
            // the text-menu item below method 2.
            judgeItem(m_pMenu, m_pMenu->m_pItems[22], next(1));
            blink({m_pMenu->m_pItems[22], m_pMenu->m_pTabButtons[0]});
            m_pPopup = component<CPopPPTFont>(g_pfnGetPopPPTFont, GetterStyle::LastStored, 23, 361);
            // The trigger lies just inside the dragged area: x 506 to 530 within 504 to 532, y 306
            // to 342 within 304 to 346.
            onRightDown(contextMenu(m_pPopup, {range(506, 530, 306, 342)}));
            judgeItem(m_pPopup, m_pPopup->m_pItems[4], next(2));
            blink({m_pPopup->m_pItems[4]});
            onLeftDown(closeOnClickOf(m_pMenu));
            break;
        case 3: {
            m_pButtonEx = checkBox(CRect(294, 359, 304, 369));
            judge(m_pButtonEx, next(1), checkIs(m_pButtonEx, 1));
            // Both buttons lead back to frame 2 here; ticking the check box is what moves on to
            // frame 4.
            const auto row = buttonRow({{"btn_ok", 594, 427, go(1, 2)}, {"btn_quxiao", 678, 427, go(1, 2)}});
            m_pButton = row[0], m_pButton2 = row[1];
            break;
        }
        case 4: {
            const auto row = buttonRow({{"btn_ok", 594, 427, go(1, 5)}, {"btn_quxiao", 678, 427, go(1, 2)}});
            m_pButton3 = row[0], m_pButton4 = row[1];
            blink({m_pButton3}, true);
            break;
        }
        }
    }

private:
    M* m_pMenu { nullptr };
    CPopPPTFont* m_pPopup { nullptr };
    CButtonEx* m_pButtonEx { nullptr };
    CButtonST* m_pButton { nullptr };
    CButtonST* m_pButton2 { nullptr };
    CButtonST* m_pButton3 { nullptr };
    CButtonST* m_pButton4 { nullptr };
};

REGISTER_QUESTION(CTM3090, 3090)

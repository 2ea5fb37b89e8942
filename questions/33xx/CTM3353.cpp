// Question 3353: during the show, the pen from the context menu's pointer options, a red line drawn on the
// slide, "end show" from the context menu, and the ink kept. The menus open upward at the stage's bottom.
#include "DialogPages.h"
#include "QuestionFactory.h"

using namespace kit;

namespace q3353 {
inline constexpr Area kTrigger = openLeftTop(114, 2, 906, 595);
inline constexpr CPoint kStart { 605, 202 };
inline constexpr CPoint kEnd { 803, 204 };
}  // namespace q3353

class CTM3353 : public CDialogQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
        case 3: {
            CPopPPTPlay*& popup = n == 1 ? m_pPopup : m_pPopup2;
            popup = component<CPopPPTPlay>(g_pfnGetPopPPTPlay, GetterStyle::FrameSelecting, 23, 361);
            onRightDown(contextMenu(popup, {q3353::kTrigger}));
            CButtonST* judged = n == 1 ? popup->m_pSubmenu07Items[2] : popup->m_pItems[9];
            judgeItem(popup, judged, next(1));
            blink({judged});
            if (n == 1)
                blink({popup->m_pItems[6]});
            onLeftDown(closeOnClickOf(popup));
            break;
        }
        case 2:
            onMouseMove(crossOver({square(q3353::kStart, 200)}));
            drawShape({.start = q3353::kStart, .overlayTarget = q3353::kEnd, .end = square(q3353::kEnd, 200),
                       .shape = Shape::Line, .outcome = next(1)});
            break;
        case 4:
            stepButton("btn_baoliu", 437, 339, next(1));
            backButton("btn_fangqi", 525, 339, 3);
            break;
        }
    }

private:
    CPopPPTPlay* m_pPopup { nullptr };
    CPopPPTPlay* m_pPopup2 { nullptr };
};

REGISTER_QUESTION(CTM3353, 3353)

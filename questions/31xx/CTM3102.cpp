// Question 3102: the bullets-and-numbering dialog from bk_01_25 or the text menu; the size 150 typed, then a
// colour from the palette under btn_color, which opens only while the size box reads "150".
// btn_color is drawn over its whole trigger rectangle, so the frame's own opener beside it never runs.
#include "EditEx.h"
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

using namespace kit;

namespace q3102 {
constexpr Area kColourButton = range(387, 427, 385, 408);
}  // namespace q3102

class CTM3102 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            homeRibbon(m_pMenu, &M::BuildPanel_01_25, 214, 24);
            m_pPopup = textMenu(range(403, 774, 244, 460), [](CPopPPTFont* m) { return m->m_pSubmenu08Items[8]; }, 7);
            break;
        case 2:
            std::tie(m_pButton, m_pButton2) = okCancel(544, 427, go(1, 1), go(1, 1));
            onLeftDown(hotSpot(0, 1));
            break;
        case 3: {
            m_pPalette = component<CPopPPT07Color>(g_pfnGetPopPPT07Color, GetterStyle::LastStored, 23, 361);
            m_pColour = imageButton("btn_color", 387, 385);
            m_pSize = edit(CRect(418, 365, 455, 378), "100");
            std::tie(m_pButton3, m_pButton4) = okCancel(544, 427, go(1, 1), go(1, 1));
            const Rule sized = fixedMenu(m_pPalette, {q3102::kColourButton}, CPoint(387, 409), textIs(m_pSize, {"150"}));
            onRightDown(sized);
            onClick(m_pColour, sized);
            onLeftDown(fixedMenu(m_pPalette, {q3102::kColourButton}, CPoint(387, 408)));
            judgeItem(m_pPalette, m_pPalette->m_pItems[67], next(1));
            blink({m_pPalette->m_pItems[67], m_pColour});
            break;
        }
        case 4:
            std::tie(m_pButton5, m_pButton6) = okCancel(544, 427, go(1, 5), go(1, 1), true);
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CPopPPTFont* m_pPopup { nullptr };
    CButtonST* m_pButton { nullptr };
    CButtonST* m_pButton2 { nullptr };
    CEditEx* m_pSize { nullptr };
    CButtonST* m_pColour { nullptr };
    CButtonST* m_pButton3 { nullptr };
    CButtonST* m_pButton4 { nullptr };
    CPopPPT07Color* m_pPalette { nullptr };
    CButtonST* m_pButton5 { nullptr };
    CButtonST* m_pButton6 { nullptr };
};

REGISTER_QUESTION(CTM3102, 3102)

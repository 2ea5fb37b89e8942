// Question 3096: a hot spot; the bullets dialog from bk_01_24 (ribbon or text menu); a hot spot; a colour
// from the palette under btn_color; btn_ok.
#include "ButtonST.h"
#include "FontGalleryFrame.h"
#include "QuestionFactory.h"

using namespace kit;

namespace q3096 {
// Walks through five frames: a hot spot, a gallery item from either menu, a second hot spot, a
// colour from a palette, and a confirming btn_ok. The base class supplies the gallery frame and
// the button pairs, and the palette frame is built here. From frame 3 on, btn_quxiao leads back to
// frame 2.
constexpr Area kColourButton = range(387, 427, 385, 408);
}  // namespace q3096

class CTM3096 : public CFontGalleryQuestion {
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
            // The same item as kListItem, but with a smaller trigger area and the submenu's opener
            // first in the blink list.
            galleryFrame({205, 8, range(407, 766, 248, 457), true}, m_pMenu, m_pPopup);
            break;
        case 3:
            hotSpotStep(544, 427, m_pButton, m_pButton2);
            break;
        case 4: {
            m_pPopup2 = component<CPopPPT07Color>(g_pfnGetPopPPT07Color, GetterStyle::LastStored, 23, 361);
            // One rule serves both a right press in the button's area and a click on btn_color.
            // Its point (387, 408) is the left and bottom edge of that area.
            const Rule opener = fixedMenu(m_pPopup2, {q3096::kColourButton}, CPoint(387, 408));
            onRightDown(opener);
            judgeItem(m_pPopup2, m_pPopup2->m_pItems[61], next(1));
            blink({m_pPopup2->m_pItems[61]});
            m_pButton3 = imageButton("btn_color", 387, 385);
            onClick(m_pButton3, opener);
            blink({m_pButton3}, true);
            // Both buttons return to frame 2 while no colour is picked; palette item 61 is what
            // moves on.
            okCancel(544, 427, 2, 2, m_pButton4, m_pButton5);
            onLeftDown(closeOnClickOf(m_pPopup2));
            break;
        }
        case 5:
            confirmingOk(544, 427, 6, 2, m_pButton6, m_pButton7);
            break;
        }
    }

private:
    CButtonST* m_pButton { nullptr };
    CButtonST* m_pButton2 { nullptr };
    CButtonST* m_pButton3 { nullptr };
    CButtonST* m_pButton4 { nullptr };
    CButtonST* m_pButton5 { nullptr };
    CPopPPT07Color* m_pPopup2 { nullptr };
    CButtonST* m_pButton6 { nullptr };
    CButtonST* m_pButton7 { nullptr };
};

REGISTER_QUESTION(CTM3096, 3096)

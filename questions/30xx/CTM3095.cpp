// Question 3095: a hot spot; gallery item btn_01_24_0301 of the drop-down bk_01_24, or the same item in
// the text menu's submenu 07.
#include "FontGalleryFrame.h"
#include "QuestionFactory.h"

class CTM3095 : public CFontGalleryQuestion {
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
            galleryFrame({203, 6, kit::range(403, 774, 244, 460), true}, m_pMenu, m_pPopup);
            break;
        }
    }
};

REGISTER_QUESTION(CTM3095, 3095)

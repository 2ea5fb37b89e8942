// Question 3095: a hot spot; gallery item btn_01_24_0301 of the drop-down bk_01_24, or the same item in
// the text menu's submenu 07.
//
// | Frame | Built on first display                                                         | Judged                             | Method | Then               |
// |-------|--------------------------------------------------------------------------------|------------------------------------|--------|--------------------|
// | 1     | nothing                                                                        | left button down inside hot spot 0 | 1      | next frame         |
// | 2     | ribbon: builders 01, 01_24; bk_01 shown; SelectTab(1); blink [203], [23], tab 1; | click of m_pItems[203]             | 1      | close ribbon; next |
// |       | text menu opened in x 403..774, y 244..460; blink btn_font_07, its item 0301     | right press in the trigger: menu   | –      | stays              |
// |       |                                                                                | click of submenu 07 item 7         | 2      | close menu; next   |
// |       |                                                                                | left button down on frame          | –      | close ribbon       |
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

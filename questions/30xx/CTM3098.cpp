// Question 3098: the bullets dialog from bk_01_24 (ribbon or text menu); btn_zidingyi, a hot spot, btn_ok
// twice.
//
// | Frame | Built on first display                                                    | Judged                             | Method | Then       |
// |-------|---------------------------------------------------------------------------|------------------------------------|--------|------------|
// | 1     | the gallery frame with list item btn_01_24_04                               | the item from the ribbon           | 1      | next frame |
// |       |                                                                           | the item from the text menu        | 2      | next frame |
// | 2     | btn_zidingyi (598, 389), listed; btn_ok (544, 427); btn_quxiao (628, 427)   | btn_zidingyi                       | 1      | frame 3    |
// |       |                                                                           | btn_ok or btn_quxiao               | 1      | frame 1    |
// | 3     | btn_ok (480, 374); btn_quxiao (564, 374)                                    | left button down inside hot spot 0 | 1      | next frame |
// |       |                                                                           | btn_ok or btn_quxiao               | 1      | frame 2    |
// | 4     | btn_ok (480, 374), listed; btn_quxiao (564, 374)                            | btn_ok                             | 1      | frame 5    |
// |       |                                                                           | btn_quxiao                         | 1      | frame 2    |
// | 5     | btn_ok (544, 427), listed; btn_quxiao (628, 427)                            | btn_ok                             | 1      | frame 6    |
// |       |                                                                           | btn_quxiao                         | 1      | frame 1    |
#include "ButtonST.h"
#include "FontGalleryFrame.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3098 : public CFontGalleryQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            galleryFrame(kListItem, m_pMenu, m_pPopup);
            break;
        case 2: {
            const auto row = bulletsDialog("btn_zidingyi", 598, 389);
            m_pButton = row[0], m_pButton2 = row[1], m_pButton3 = row[2];
            break;
        }
        case 3: {
            const auto row = okCancel(480, 374, 2, 2);
            m_pButton4 = row[0], m_pButton5 = row[1];
            onLeftDown(hotSpot(0, 1));
            break;
        }
        case 4: {
            const auto row = confirmingOk(480, 374, 5, 2);
            m_pButton6 = row[0], m_pButton7 = row[1];
            break;
        }
        case 5: {
            const auto row = confirmingOk(544, 427, 6, 1);
            m_pButton8 = row[0], m_pButton9 = row[1];
            break;
        }
        }
    }

private:
    M* m_pMenu { nullptr };
    CPopPPTFont* m_pPopup { nullptr };
    CButtonST* m_pButton { nullptr };
    CButtonST* m_pButton2 { nullptr };
    CButtonST* m_pButton3 { nullptr };
    CButtonST* m_pButton4 { nullptr };
    CButtonST* m_pButton5 { nullptr };
    CButtonST* m_pButton6 { nullptr };
    CButtonST* m_pButton7 { nullptr };
    CButtonST* m_pButton8 { nullptr };
    CButtonST* m_pButton9 { nullptr };
};

REGISTER_QUESTION(CTM3098, 3098)

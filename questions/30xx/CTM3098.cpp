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

class CTM3098 : public CBulletsDialogQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n) || bulletsDialogFrames(n, "btn_zidingyi", 598, 389))
            return;
        if (n == 3)
            hotSpotStep(480, 374, m_pButton4, m_pButton5);
        else if (n == 4)
            confirmingOk(480, 374, 5, 2, m_pButton6, m_pButton7);
        else if (n == 5)
            confirmingOk(544, 427, 6, 1, m_pButton8, m_pButton9);
    }

private:
    CButtonST* m_pButton4 { nullptr };
    CButtonST* m_pButton5 { nullptr };
    CButtonST* m_pButton6 { nullptr };
    CButtonST* m_pButton7 { nullptr };
    CButtonST* m_pButton8 { nullptr };
    CButtonST* m_pButton9 { nullptr };
};

REGISTER_QUESTION(CTM3098, 3098)

// Question 3097: the bullets dialog from bk_01_24 (ribbon or text menu); btn_tupian, a hot spot, btn_ok.
//
// | Frame | Built on first display                                                  | Judged                             | Method | Then         |
// |-------|-------------------------------------------------------------------------|------------------------------------|--------|--------------|
// | 1     | the gallery frame with list item btn_01_24_04                             | the item from the ribbon           | 1      | next frame   |
// |       |                                                                         | the item from the text menu        | 2      | next frame   |
// | 2     | btn_tupian (598, 364), listed; btn_ok (544, 427); btn_quxiao (628, 427)   | btn_tupian                         | 1      | frame 3      |
// |       |                                                                         | btn_ok or btn_quxiao               | 1      | frame 1      |
// | 3     | btn_ok (497, 448); btn_quxiao (581, 448)                                  | left button down inside hot spot 0 | 1      | next frame   |
// |       |                                                                         | btn_ok or btn_quxiao               | 1      | frame 2      |
// | 4     | btn_ok (497, 448), listed; btn_quxiao (581, 448)                          | btn_ok                             | 1      | frame 5      |
// |       |                                                                         | btn_quxiao                         | 1      | frame 2      |
#include "ButtonST.h"
#include "FontGalleryFrame.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3097 : public CBulletsDialogQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n) || bulletsDialogFrames(n, "btn_tupian", 598, 364))
            return;
        if (n == 3)
            hotSpotStep(497, 448, m_pButton4, m_pButton5);
        else if (n == 4)
            confirmingOk(497, 448, 5, 2, m_pButton6, m_pButton7);
    }

private:
    CButtonST* m_pButton4 { nullptr };
    CButtonST* m_pButton5 { nullptr };
    CButtonST* m_pButton6 { nullptr };
    CButtonST* m_pButton7 { nullptr };
};

REGISTER_QUESTION(CTM3097, 3097)

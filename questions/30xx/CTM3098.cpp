// Question 3098: the bullets dialog from bk_01_24 (ribbon or text menu); btn_zidingyi, a hot spot, btn_ok
// twice.
#include "ButtonST.h"
#include "FontGalleryFrame.h"
#include "QuestionFactory.h"

using namespace kit;

// Leaves frames 1 and 2 to the base class, then waits for a hot spot on frame 3 and confirms two
// dialogs in turn on frames 4 and 5.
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
    // Frame 5's pair stands where frame 2 has its btn_ok and btn_quxiao: x 544, and 544 + 84 =
    // 628.
    CButtonST* m_pButton8 { nullptr };
    CButtonST* m_pButton9 { nullptr };
};

REGISTER_QUESTION(CTM3098, 3098)

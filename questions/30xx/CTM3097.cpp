// Question 3097: the bullets dialog from bk_01_24 (ribbon or text menu); btn_tupian, a hot spot, btn_ok.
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

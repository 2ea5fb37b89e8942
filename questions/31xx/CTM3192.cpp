// Question 3192: the drawing selected, item 33 of the drop-down bk_10_13 of SmartArt tab 10, then a dialog
// of two frames: a hot spot and OK. Giving up goes back to the ribbon frame.
#include "QuestionFactory.h"
#include "SmartArtSteps.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3192 : public CSmartArtQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1)
            onLeftDown(hotSpot(0, 1));
        else if (n == 2)
            smartArtFrame(m_pMenu, {&M::BuildPanel_Smart_10, &M::BuildPanel_Smart_10_13}, {10, 6860, 6812});
        else if (n <= 4)
            dialogStep(n, 4, 2);
    }

private:
    CMenu_PPT07Main* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3192, 3192)

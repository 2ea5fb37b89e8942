// Question 3193: the drawing selected, item 33 of the drop-down bk_10_13 of SmartArt tab 10, a dialog of
// three frames (two hot spots and OK), then a last hot spot. Giving up goes back to the ribbon frame.
#include "QuestionFactory.h"
#include "SmartArtSteps.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3193 : public CSmartArtQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1 || n == 6)
            onLeftDown(hotSpot(0, 1));
        else if (n == 2)
            smartArtFrame(m_pMenu, {&M::BuildPanel_Smart_10, &M::BuildPanel_Smart_10_13}, {10, 6860, 6812});
        else if (n <= 5)
            dialogStep(n, 5, 2);
    }

private:
    CMenu_PPT07Main* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3193, 3193)

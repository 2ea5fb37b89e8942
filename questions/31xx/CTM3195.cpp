// Question 3195: the drawing selected, item 8 of the drop-down bk_10_14 of SmartArt tab 10, then a shape
// selected.
#include "QuestionFactory.h"
#include "SmartArtSteps.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3195 : public CSmartArtQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1 || n == 3)
            onLeftDown(hotSpot(0, 1));
        else if (n == 2)
            smartArtFrame(m_pMenu, {&M::BuildPanel_Smart_10, &M::BuildPanel_Smart_10_14}, {10, 6868, 6813});
    }

private:
    CMenu_PPT07Main* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3195, 3195)

// Question 3194: item 21 of the drop-down bk_10_14 of SmartArt tab 10, then the drawing selected.
#include "QuestionFactory.h"
#include "SmartArtSteps.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3194 : public CSmartArtQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1)
            smartArtFrame(m_pMenu, {&M::BuildPanel_Smart_10, &M::BuildPanel_Smart_10_14}, {10, 6881, 6813});
        else if (n == 2)
            onLeftDown(hotSpot(0, 1));
    }

private:
    CMenu_PPT07Main* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3194, 3194)

// Question 3200: the drawing selected, then item 3 of SmartArt tab 11's panel on two frames, each with a
// ribbon of its own.
#include "QuestionFactory.h"
#include "SmartArtSteps.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3200 : public CSmartArtQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1)
            onLeftDown(hotSpot(0, 1));
        else if (n == 2 || n == 3)
            smartArtFrame(n == 2 ? m_pMenu : m_pMenu2, {&M::BuildPanel_Smart_11}, {11, 6900},
                          GetterStyle::FrameSelecting);
    }

private:
    CMenu_PPT07Main* m_pMenu { nullptr };
    CMenu_PPT07Main* m_pMenu2 { nullptr };
};

REGISTER_QUESTION(CTM3200, 3200)

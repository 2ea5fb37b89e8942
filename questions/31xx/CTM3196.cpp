// Question 3196: two frames, each with a ribbon of its own: item 3 of SmartArt tab 10's panel, then item 10
// of its drop-down bk_10_22.
#include "QuestionFactory.h"
#include "SmartArtSteps.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3196 : public CSmartArtQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1)
            smartArtFrame(m_pMenu, {&M::BuildPanel_Smart_10}, {10, 6802}, GetterStyle::FrameSelecting);
        else if (n == 2)
            smartArtFrame(m_pMenu2, {&M::BuildPanel_Smart_10, &M::BuildPanel_Smart_10_22}, {10, 6893, 6821},
                          GetterStyle::FrameSelecting);
    }

private:
    CMenu_PPT07Main* m_pMenu { nullptr };
    CMenu_PPT07Main* m_pMenu2 { nullptr };
};

REGISTER_QUESTION(CTM3196, 3196)

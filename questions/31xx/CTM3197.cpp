// Question 3197: item 1 of SmartArt tab 11's panel.
#include "QuestionFactory.h"
#include "SmartArtSteps.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3197 : public CSmartArtQuestion {
public:
    void SetupFrame(int n) override
    {
        // BeginFrame stands first in the condition so that it runs for every n; with the operands
        // swapped, short-circuiting would skip it on other frames.
        if (BeginFrame(n) && n == 1)
            smartArtFrame(m_pMenu, {&M::BuildPanel_Smart_11}, {11, 6898});
    }

private:
    CMenu_PPT07Main* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3197, 3197)

// Question 3003: title-bar button 6.
//
// A click on the frame closes the ribbon's menus.
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3003 : public CRibbonQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1)
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_01, &M::BuildPanel_02}}, {{barButton(5), next(1)}}, {barButton(5)});
    }

private:
    CMenu_PPT07Main* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3003, 3003)

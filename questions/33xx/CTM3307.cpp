// Question 3307: entry 5 of the effect tool bar's exit sub-menu, the bar's button showing its "change" faces.
#include "AnimationSteps.h"
#include "QuestionFactory.h"
#include "ToolBars.h"

using namespace kit;

class CTM3307 : public CAnimationQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            onLeftDown(hotSpot(0, 1));
            break;
        case 2:
            m_pToolBar = effectBar(3, 5);
            sharedFaces(m_pToolBar->m_pButton, "gjl_ppt07\\btn_xiaoguo_ck");
            break;
        }
    }

private:
    CTbPPTEffect* m_pToolBar { nullptr };
};

REGISTER_QUESTION(CTM3307, 3307)

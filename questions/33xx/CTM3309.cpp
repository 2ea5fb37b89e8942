// Question 3309: a motion path from the effect tool bar's fourth sub-menu, its dialogs, then the path's
// picture dragged onto the slide.
#include "AnimationSteps.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3309 : public CAnimationQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            m_pToolBar = effectBar(4, 8);
            break;
        case 2:
            effectChoiceFrame(1);
            break;
        case 3:
            effectConfirmFrame(4, 1);
            break;
        case 4:
            dragImage({.size = {98, 42}, .source = openLeftTop(429, 368, 535, 418),
                       .drop = openLeftTop(259, 179, 668, 304), .outcome = next(1)});
            break;
        }
    }

private:
    CTbPPTEffect* m_pToolBar { nullptr };
};

REGISTER_QUESTION(CTM3309, 3309)

// Question 3118: SmartArt layout 18 from the conversion gallery bk_01_37, then a hot spot.
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

class CTM3118 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1)
            homeRibbon(m_pMenu, &M::BuildPanel_01_37, 252, 36);
        else if (n == 2)
            onLeftDown(hotSpot(0, 1));
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3118, 3118)

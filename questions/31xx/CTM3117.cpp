// Question 3117: the text box chosen, then SmartArt layout 13 from the conversion gallery bk_01_37.
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

class CTM3117 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1)
            onLeftDown(hotSpot(0, 1));
        else if (n == 2)
            homeRibbon(m_pMenu, &M::BuildPanel_01_37, 247, 36);
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3117, 3117)

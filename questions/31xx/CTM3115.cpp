// Question 3115: the text box chosen, then two columns from drop-down bk_01_36.
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

class CTM3115 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1)
            onLeftDown(hotSpot(0, 1));
        else if (n == 2)
            homeRibbon(m_pMenu, &M::BuildPanel_01_36, 232, 35);
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3115, 3115)

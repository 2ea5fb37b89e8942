// Question 3107: entry 2 of the text-alignment drop-down bk_01_30.
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

class CTM3107 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (BeginFrame(n) && n == 1)
            homeRibbon(m_pMenu, &M::BuildPanel_01_30, 228, 29);
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3107, 3107)

// Question 3243: one spot of the chart.
#include "CQuestion.h"
#include "QuestionFactory.h"

class CTM3243 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (BeginFrame(n) && n == 1)
            onLeftDown(hotSpot(0, 1));
    }
};

REGISTER_QUESTION(CTM3243, 3243)

// Question 3011: help, by title-bar button 7 or by F1.
#include "HelpQuestion.h"
#include "QuestionFactory.h"

class CTM3011 : public CHelpQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1)
            helpFrame();
    }
};

REGISTER_QUESTION(CTM3011, 3011)

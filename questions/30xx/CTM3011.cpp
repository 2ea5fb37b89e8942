// Question 3011: help, by title-bar button 7 or by F1.
//
// | Frame | Built on first display                | Judged                       | Method | Then                         |
// |-------|---------------------------------------|------------------------------|--------|------------------------------|
// | 1     | ribbon; bk_01, bk_02 built; blink: it | click of title-bar button 7  | 2      | close the ribbon, next frame |
// | 1     |                                       | F1 while F1 is down          | 1      | next frame                   |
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

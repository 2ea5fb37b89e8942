// Question 3341: every mark on the slide removed from tab 6's delete-comment drop-down.
#include "QuestionFactory.h"
#include "ReviewSteps.h"

class CTM3341 : public CReviewQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1)
            reviewItem(m_pMenu, {&M::BuildPanel_06_12, &M::BuildPanel_06}, kTabSixPanel, 1501, 1491);
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3341, 3341)

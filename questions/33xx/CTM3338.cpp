// Question 3338: the simplified-to-traditional conversion from tab 6.
#include "QuestionFactory.h"
#include "ReviewSteps.h"

// Needs a single step, ribbon item 1486 in frame 1; for other frames BeginFrame does all the work.
class CTM3338 : public CReviewQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1)
            reviewItem(m_pMenu, 1486, kit::kDrawingToolsContext);
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3338, 3338)

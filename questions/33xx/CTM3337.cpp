// Question 3337: a word double-clicked, then the thesaurus from tab 6.
#include "QuestionFactory.h"
#include "ReviewSteps.h"

using namespace kit;

// Selects the word in frame 1 so that frame 2 can show the ribbon with the drawing tools context,
// where item 1482 is the answer.
class CTM3337 : public CReviewQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            onDoubleClick(hotSpot(0, 1));
            break;
        case 2:
            reviewItem(m_pMenu, 1482, kit::kDrawingToolsContext);
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3337, 3337)

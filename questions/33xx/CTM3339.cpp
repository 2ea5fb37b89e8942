// Question 3339: a new comment from tab 6, "重点内容" typed, then a click on the slide. A click on the
// slide's left part is taken whatever the box holds; the two areas do not meet, so the judge of the right
// part, which wants the typed words, comes first and the demonstration types them.
#include "EditEx.h"
#include "QuestionFactory.h"
#include "ReviewSteps.h"
#include "ShapeWords.h"

using namespace kit;

class CTM3339 : public CReviewQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            reviewItem(m_pMenu, 1489);
            break;
        case 2:
            m_pComment = typedWordsBox(CRect(729, 202, 992, 333), runtime::kCommentTyping);
            onLeftDown(areaClick(range(718, 1007, 340, 514), next(1), textIs(m_pComment, {"重点内容"})));
            onLeftDown(areaClick(range(189, 714, 161, 512), next(1)));
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CEditEx* m_pComment { nullptr };
};

REGISTER_QUESTION(CTM3339, 3339)

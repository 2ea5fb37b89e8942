// Question 3126: a search for "节日" (btn_search or Enter), then the first clip inserted by a click or its
// arrow's menu (the arrow or a right press beside it). btn_jiantou is drawn tall enough to reach its
// trigger rectangle.
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

using namespace kit;

class CTM3126 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1) {
            std::tie(m_pSearchBox, m_pSearch) = clipSearch("节日");
        } else if (n == 2) {
            std::tie(m_pPopup, m_pArrow) = foundClip(range(932, 1000, 360, 429), CPoint(988, 326), range(982, 1002, 362, 429),
                                                     CPoint(845, 430), true);
        }
    }

private:
    CEditEx* m_pSearchBox { nullptr };
    CButtonST* m_pSearch { nullptr };
    CPopPPTJjglq* m_pPopup { nullptr };
    CButtonST* m_pArrow { nullptr };
};

REGISTER_QUESTION(CTM3126, 3126)

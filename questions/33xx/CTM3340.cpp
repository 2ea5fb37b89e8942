// Question 3340: a comment edited from tab 6 or the comment's pop-up, its text changed to "审计工作事项",
// then a click on the slide.
#include "EditEx.h"
#include "QuestionFactory.h"
#include "ReviewSteps.h"
#include "ShapeWords.h"

using namespace kit;

// Selects the comment, opens it for editing by either of two routes, and then checks its words.
// The ribbon item and the pop-up in frame 2 both lead to the edit box of frame 3.
class CTM3340 : public CReviewQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            onLeftDown(hotSpot(0, 1));
            break;
        case 2:
            reviewItem(m_pMenu, {&M::BuildPanel_06}, kTabSixPanel, 1490);
            m_pPopup = component<CPopPPTPizhu>(g_pfnGetPopPPTPizhu, GetterStyle::LastStored, 23, 361);
            onRightDown(contextMenu(m_pPopup, {range(623, 684, 255, 284)}));
            // The pop-up must exist before its items are read, so component comes first.
            judgeItem(m_pPopup, m_pPopup->m_pItems[0], next(2));
            blink({m_pPopup->m_pItems[0]});
            break;
        case 3:
            // The box is given "事项", so "审计工作" goes in front of it to make the expected words.
            m_pComment = typedWordsBox(CRect(678, 275, 941, 404), runtime::kCommentTyping, "事项");
            onLeftDown(areaClick(range(187, 1006, 162, 511), next(1), textIs(m_pComment, {"审计工作事项"})));
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CPopPPTPizhu* m_pPopup { nullptr };
    CEditEx* m_pComment { nullptr };
};

REGISTER_QUESTION(CTM3340, 3340)

// Question 3127: a search for "书" (btn_search or Enter), the found clip's properties from its menu, then
// btn_close.
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

using namespace kit;

// Runs a search, then a right-press menu on the found clip, then a dialog left by its close
// button, which jumps to frame 4, a frame with no case of its own.
class CTM3127 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            std::tie(m_pSearchBox, m_pSearch) = clipSearch("书");
            break;
        case 2:
            // The menu has to exist before the next lines, which hand its pointer to the handler
            // and read its m_pItems.
            m_pPopup = component<CPopPPTJjglq>(g_pfnGetPopPPTJjglq, GetterStyle::LastStored, 23, 361);
            onRightDown(fixedMenu(m_pPopup, {range(840, 917, 354, 434)}, CPoint(686, 362)));
            // m_pItems counts from 0, so index 7 is the eighth entry.
            judgeItem(m_pPopup, m_pPopup->m_pItems[7], next(1));
            blink({m_pPopup->m_pItems[7]});
            break;
        case 3:
            m_pClose = jumpButton("btn_close", 706, 506, 4);
            blink({m_pClose}, true);
            break;
        }
    }

private:
    CEditEx* m_pSearchBox { nullptr };
    CButtonST* m_pSearch { nullptr };
    CPopPPTJjglq* m_pPopup { nullptr };
    CButtonST* m_pClose { nullptr };
};

REGISTER_QUESTION(CTM3127, 3127)

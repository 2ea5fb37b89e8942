// Question 3113: the paragraph dialog from entry 6 of bk_01_28 or the text menu; 8 points before and 4
// after the paragraph (with or without 磅), judged when OK is clicked.
#include "EditEx.h"
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

using namespace kit;

class CTM3113 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            homeRibbon(m_pMenu, &M::BuildPanel_01_28, 220, 27, kDrawingToolsContext);
            m_pPopup = textMenu(range(429, 790, 261, 472), [](CPopPPTFont* m) { return m->m_pItems[5]; });
            break;
        case 2:
            m_pCancel = jumpButton("btn_quxiao", 704, 401, 1);
            m_pBefore = edit(CRect(353, 336, 403, 348), "6.72 磅");
            m_pAfter = edit(CRect(353, 357, 403, 370), "0 磅");
            // A bare number in a box measured in points is points, as the program reads it.
            m_pOk = confirmWhen("btn_ok", 620, 401,
                                allOf({textIs(m_pBefore, {"8 磅", "8磅", "8"}), textIs(m_pAfter, {"4 磅", "4磅", "4"})}));
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CPopPPTFont* m_pPopup { nullptr };
    CButtonST* m_pCancel { nullptr };
    CButtonST* m_pOk { nullptr };
    CEditEx* m_pBefore { nullptr };
    CEditEx* m_pAfter { nullptr };
};

REGISTER_QUESTION(CTM3113, 3113)

// Question 3211: a table cell chosen, then "表格操作" typed into it (judged on every change of the box).
#include "CQuestion.h"
#include "EditEx.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3211 : public CQuestion {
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
            // The header cell's own fill shows through, the words in its light bold ink; a cell wraps its
            // words rather than scrolling them.
            m_pEdit = typedWordsBox(CRect(452, 243, 502, 277), runtime::kTableHeadTyping);
            judgeChange(m_pEdit, next(1), textIs(m_pEdit, {"表格操作"}));
            break;
        }
    }

private:
    CEditEx* m_pEdit { nullptr };
};

REGISTER_QUESTION(CTM3211, 3211)

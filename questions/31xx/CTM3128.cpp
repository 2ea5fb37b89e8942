// Question 3128: a picture inserted from Insert item 2 through the drawn file dialog: a folder opened by a
// double click, a file chosen, btn_insert.
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

using namespace kit;

class CTM3128 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            insertPicture(m_pMenu);
            break;
        case 2:
            m_pCancel = jumpButton("btn_quxiao", 816, 488, 1);
            onDoubleClick(hotSpot(0, 1));
            break;
        case 3:
            m_pCancel2 = jumpButton("btn_quxiao", 816, 488, 1);
            onLeftDown(hotSpot(0, 1));
            break;
        case 4:
            std::tie(m_pInsert, m_pCancel3) = insertStep(5);
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CButtonST* m_pCancel { nullptr };
    CButtonST* m_pCancel2 { nullptr };
    CButtonST* m_pInsert { nullptr };
    CButtonST* m_pCancel3 { nullptr };
};

REGISTER_QUESTION(CTM3128, 3128)

// Question 3129: a picture inserted from Insert item 2, then its height 15 cm (confirmed by a click on the
// width box's place) and its width 24 cm (confirmed by Enter).
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

using namespace kit;

class CTM3129 : public CTextStepsQuestion {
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
            onLeftDown(hotSpot(0, 1));
            break;
        case 3:
            std::tie(m_pInsert, m_pCancel2) = insertStep(4);
            break;
        case 4:
            m_pHeight = edit(CRect(939, 69, 1001, 90), "10.16厘米");
            onLeftDown(areaClick(range(937, 1016, 100, 128), next(1), textIs(m_pHeight, {"15 厘米", "15厘米"})));
            break;
        case 5:
            m_pWidth = edit(CRect(939, 104, 1001, 126), "12.6厘米");
            onKey(VK_RETURN, 0, next(1), textIs(m_pWidth, {"24 厘米", "24厘米"}));
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CButtonST* m_pCancel { nullptr };
    CButtonST* m_pInsert { nullptr };
    CButtonST* m_pCancel2 { nullptr };
    CEditEx* m_pHeight { nullptr };
    CEditEx* m_pWidth { nullptr };
};

REGISTER_QUESTION(CTM3129, 3129)

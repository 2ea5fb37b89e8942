// Question 3136: contrast entry 2 and then the compress-pictures dialog from the picture tools; its
// options, a check box set, OK twice.
#include "ButtonEx.h"
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

using namespace kit;

// Takes two picture-tools ribbons in turn, then a dialog, its options dialog, and the first dialog
// again. Frames 3 and 5 place OK and Cancel at the same spot but give OK different targets, so the
// frame number records whether the options were visited.
class CTM3136 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            pictureTools(m_pMenu, {&M::BuildPanel_Image_10, &M::BuildPanel_Image_10_02}, 9, 1612,
                         {item(1574), item(1612), tabButton(9)});
            break;
        case 2:
            pictureTools(m_pMenu2, {&M::BuildPanel_Image_10}, 9, 1576, {item(1576), tabButton(9)});
            break;
        case 3:
            m_pOptions = jumpButton("btn_xuanxiang", 389, 309, 4);
            blink({m_pOptions}, true);
            // OK here, without going through the options, returns to frame 2 just like Cancel; in
            // frame 5 the same OK goes on to frame 6.
            std::tie(m_pOk, m_pCancel) = okCancel(478, 309, go(1, 2), go(1, 2));
            break;
        case 4:
            m_pCheck = checkBox(CRect(378, 256, 388, 266));
            // The check box must be created first, since the condition takes its pointer. OK needs
            // state 1, checked, while Cancel below returns to frame 3 whatever the state.
            m_pOk2 = confirmWhen("btn_ok", 517, 356, checkIs(m_pCheck, 1));
            m_pCancel2 = jumpButton("btn_quxiao", 601, 356, 3);
            break;
        case 5:
            std::tie(m_pOk3, m_pCancel3) = okCancel(478, 309, go(1, 6), go(1, 2), true);
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    M* m_pMenu2 { nullptr };
    CButtonST* m_pOk { nullptr };
    CButtonST* m_pCancel { nullptr };
    CButtonST* m_pOptions { nullptr };
    CButtonEx* m_pCheck { nullptr };
    CButtonST* m_pOk2 { nullptr };
    CButtonST* m_pCancel2 { nullptr };
    CButtonST* m_pOk3 { nullptr };
    CButtonST* m_pCancel3 { nullptr };
};

REGISTER_QUESTION(CTM3136, 3136)

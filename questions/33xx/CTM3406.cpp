// Question 3406: print preview from the Office menu's print sub-menu; its options drop-down opens the
// header and footer dialog: a box ticked, the first radio button, "课程原理" with its box ticked, btn_all.
#include "ButtonEx.h"
#include "EditEx.h"
#include "PrintPreviewSteps.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3406 : public CPrintPreviewQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            openPrintPreview(m_pMenu);
            break;
        case 2:
            printPreviewFrame(m_pMenu2, {&M::BuildPanel_Print_10, &M::BuildPanel_Print_10_02}, 10460,
                              {item(10452), item(10460), tabButton(0)});
            break;
        case 3:
            m_pDateBox = checkBox(CRect(315, 200, 325, 211));
            judge(m_pDateBox, next(1), checkIs(m_pDateBox, 1));
            dialogButtons(true);
            break;
        case 4:
            m_pFixed = radio(CRect(332, 218, 344, 231), true);
            m_pAutomatic = radio(CRect(332, 297, 344, 311), false, 1);
            judge(m_pFixed, next(1), checkIs(m_pFixed, 1));
            dialogButtons(true);
            break;
        case 5:
            m_pFooterBox = checkBox(CRect(315, 355, 325, 365));
            m_pFooter = edit(CRect(333, 372, 603, 387));
            stepButton("btn_all", {630, 182}, next(1), allOf({textIs(m_pFooter, {"课程原理"}), checkIs(m_pFooterBox, 1)}));
            dialogButtons(false);
            break;
        }
    }

private:
    // The dialog's buttons that lead back to print preview without the step's choice.
    void dialogButtons(bool withApplyToAll)
    {
        if (withApplyToAll)
            buttonRow({{"btn_all", 630, 182, go(1, 2)}});
        buttonRow({{"btn_yingyong", 630, 209, go(1, 2)}, {"btn_quxiao", 630, 236, go(1, 2)}});
    }

    M* m_pMenu { nullptr };
    M* m_pMenu2 { nullptr };
    CButtonEx* m_pDateBox { nullptr };
    CButtonEx* m_pFixed { nullptr };
    CButtonEx* m_pAutomatic { nullptr };
    CButtonEx* m_pFooterBox { nullptr };
    CEditEx* m_pFooter { nullptr };
};

REGISTER_QUESTION(CTM3406, 3406)

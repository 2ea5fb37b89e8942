// Question 3343: add a digital signature from the Office menu's sub-menu bk_08_06: two notices, the
// second option (a group of its own, so the first stays selected), the identity "soft", the purpose
// "保护文档", then OK.
#include "ButtonEx.h"
#include "DialogPages.h"
#include "EditEx.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

// Builds the controls of one dialog step per call, chosen by the frame number. Forward buttons
// carry the outcome that leads on, some of them tied to a condition on a control made just before.
// Cancel buttons name the preceding frame, so a learner steps back one dialog at a time.
class CTM3343 : public CDialogQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            // The outcome hangs on item 1552 alone; item 1535 and the tab button appear just in
            // the second list. Tab buttons count from 0, so BuildPanel_08 pairs with tabButton(7).
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_08, &M::BuildPanel_08_06, &M::BuildPanel_02}},
                        {{item(1552), next(1)}}, {item(1552), item(1535), tabButton(7)});
            break;
        case 2:
            stepButton("btn_ok1", 524, 353, go(1, 3));
            break;
        case 3:
            stepButton("btn_jixu", 554, 407, go(1, 4));
            backButton("btn_quxiao", 638, 407, 2);
            break;
        case 4: {
            radio(CRect(361, 242, 374, 255), true, 1);
            // Starts unselected and its pointer is kept for the check, so OK cannot pass on the
            // dialog's opening state.
            CButtonEx* second = radio(CRect(361, 292, 375, 305), false);
            stepButton("btn_ok", 504, 366, next(1), checkIs(second, 1));
            backButton("btn_quxiao", 588, 366, 3);
            break;
        }
        case 5: {
            CEditEx* name = edit(CRect(453, 251, 660, 264));
            stepButton("btn_create", 504, 347, next(1), textIs(name, {"soft"}));
            backButton("btn_quxiao", 588, 347, 4);
            break;
        }
        case 6: {
            CEditEx* purpose = edit(CRect(312, 284, 712, 297));
            stepButton("btn_qianming", 556, 361, next(1), textIs(purpose, {"保护文档"}));
            backButton("btn_quxiao", 640, 361, 5);
            break;
        }
        case 7:
            stepButton("btn_ok", 480, 352, go(1, 8));
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3343, 3343)

// Question 3382: the header and footer dialog from tab-2 item btn_02_11; its notes page, the date box
// ticked, "2012-1-10" and "会计师注册" typed, btn_all.
#include "ButtonEx.h"
#include "ButtonST.h"
#include "EditEx.h"
#include "QuestionFactory.h"
#include "StepButtons.h"

using namespace kit;
using M = CMenu_PPT07Main;

// Walks through four frames: a ribbon item, a page button, a tick that is judged by itself, and a
// filled-in page confirmed with btn_all. Buttons that are not a frame's step lead back to frame 1,
// so the same button can be a way out in one frame and the step in another.
class CTM3382 : public CStepButtonsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_02}}, {{item(911), next(1)}}, {item(911), tabButton(1)});
            break;
        case 2: {
            stepButton("btn_beizhu", {224, 130}, go(1, 3));
            buttonRow({{"btn_all", 507, 157, go(1, 1)}, {"btn_quxiao", 507, 211, go(1, 1)},
                       {"btn_yingyong", 507, 184, go(1, 1)}});
            break;
        }
        case 3:
            m_pDateBox = checkBox(CRect(192, 176, 202, 186));
            judge(m_pDateBox, next(1), checkIs(m_pDateBox, 1));
            // Here btn_all is still a way back to frame 1; it becomes the judged step in frame 4.
            buttonRow({{"btn_all", 507, 157, go(1, 1)}, {"btn_quxiao", 507, 184, go(1, 1)}});
            break;
        case 4: {
            m_pDate = edit(CRect(229, 291, 479, 305));
            m_pFooter = edit(CRect(211, 387, 480, 401));
            m_pFooterBox = checkBox(CRect(192, 368, 202, 379));
            // The footer text alone does not pass: this box must be ticked too.
            stepButton("btn_all", {507, 157}, next(1),
                       allOf({checkIs(m_pFooterBox, 1), textIs(m_pDate, {"2012-1-10"}), textIs(m_pFooter, {"会计师注册"})}));
            buttonRow({{"btn_quxiao", 507, 184, go(1, 1)}});
            break;
        }
        }
    }

private:
    // Each pointer stays null until its own frame is set up: the menu in 1, the date box in 3, the
    // rest in 4.
    M* m_pMenu { nullptr };
    CButtonEx* m_pDateBox { nullptr };
    CEditEx* m_pDate { nullptr };
    CEditEx* m_pFooter { nullptr };
    CButtonEx* m_pFooterBox { nullptr };
};

REGISTER_QUESTION(CTM3382, 3382)

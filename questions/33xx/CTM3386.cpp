// Question 3386: header and footer from tab-2 item btn_02_11 or the slide's hot spot (released or double
// clicked); two boxes ticked, "审计准则", btn_all; then tab-3 item btn_03_01 and the first number "4".
#include "ButtonEx.h"
#include "ButtonST.h"
#include "EditEx.h"
#include "QuestionFactory.h"
#include "StepButtons.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3386 : public CStepButtonsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_02}, .getter = GetterStyle::FrameSelecting},
                        {{item(911), next(1)}}, {item(911), tabButton(1)});
            onLeftUp(hotSpot(0, 1));
            onDoubleClick(hotSpot(0, 1));
            break;
        case 2: {
            m_pNumberBox = checkBox(CRect(192, 312, 202, 322));
            m_pFooterBox = checkBox(CRect(192, 330, 202, 340));
            m_pFooter = edit(CRect(210, 347, 480, 362));
            stepButton("btn_all", {507, 157}, next(1),
                       allOf({checkIs(m_pNumberBox, 1), checkIs(m_pFooterBox, 1), textIs(m_pFooter, {"审计准则"})}));
            buttonRow({{"btn_quxiao", 507, 211, go(1, 1)}, {"btn_yingyong", 507, 184, go(1, 1)}});
            break;
        }
        case 3:
            // Opens on the tab the learner left (插入): the blinking 设计 button is what turns the body.
            ribbonFrame(m_pMenu2,
                        {.builders = {&M::BuildPanel_03, &M::BuildPanel_02}, .getter = GetterStyle::FrameSelecting},
                        {{item(1255), next(1)}}, {item(1255), tabButton(2)});
            break;
        case 4: {
            m_pFirstNumber = edit(CRect(178, 329, 217, 343), "1");
            stepButton("btn_ok1", {528, 203}, next(1), textIs(m_pFirstNumber, {"4"}));
            buttonRow({{"btn_quxiao1", 528, 230, go(1, 3)}});
            break;
        }
        }
    }

private:
    M* m_pMenu { nullptr };
    CButtonEx* m_pNumberBox { nullptr };
    CButtonEx* m_pFooterBox { nullptr };
    CEditEx* m_pFooter { nullptr };
    M* m_pMenu2 { nullptr };
    CEditEx* m_pFirstNumber { nullptr };
};

REGISTER_QUESTION(CTM3386, 3386)

// Question 3441: header and footer from tab-2 item btn_02_11; the notes page, both boxes ticked, the header
// "审计讲义", btn_all.
#include "../33xx/StepButtons.h"
#include "ButtonEx.h"
#include "EditEx.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

// Opens the header and footer dialog from the ribbon, turns to its notes page and judges that page
// as a whole. Ticking a box or typing the header moves nothing on by itself: the controls of frame
// 3 are read when btn_all is used. The other dialog buttons lead back to frame 1.
class CTM3441 : public CStepButtonsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_02}}, {{item(911), next(1)}}, {item(911), tabButton(1)});
            break;
        case 2:
            stepButton("btn_beizhu", {277, 129}, go(1, 3));
            buttonRow({{"btn_all", 560, 156, go(1, 1)}, {"btn_quxiao", 560, 210, go(1, 1)},
                       {"btn_yingyong", 560, 183, go(1, 1)}});
            break;
        case 3:
            // The three controls are made before stepButton, because its condition is built from
            // their pointers.
            m_pHeader = edit(CRect(264, 329, 533, 343));
            m_pHeaderBox = checkBox(CRect(245, 312, 255, 321));
            m_pFooterBox = checkBox(CRect(245, 350, 255, 360));
            stepButton("btn_all", {560, 156}, next(1),
                       allOf({checkIs(m_pHeaderBox, 1), checkIs(m_pFooterBox, 1), textIs(m_pHeader, {"审计讲义"})}));
            // btn_quxiao stands here at (560, 183), the place btn_yingyong has in frame 2.
            buttonRow({{"btn_quxiao", 560, 183, go(1, 1)}});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CEditEx* m_pHeader { nullptr };
    CButtonEx* m_pHeaderBox { nullptr };
    CButtonEx* m_pFooterBox { nullptr };
};

REGISTER_QUESTION(CTM3441, 3441)

// Question 3361: the ruler from tab 7 (method 1) or from the slide menu (method 2), then the slide menu's
// grid settings with three options ticked. A click on the frame closes the ribbon's menus only.
#include "ButtonEx.h"
#include "DialogPages.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3361 : public CDialogQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_07, &M::BuildPanel_01}, .shownPanel = 0, .tab = 1},
                        {{item(1513), next(1)}}, {item(1513), tabButton(6)});
            slideMenu(m_pPopup, 5, next(2));
            break;
        case 2:
            slideMenu(m_pPopup2, 6, next(1));
            break;
        case 3: {
            CButtonEx* first = checkBox(CRect(390, 308, 400, 318));
            CButtonEx* second = checkBox(CRect(390, 244, 400, 254));
            CButtonEx* third = checkBox(CRect(390, 225, 400, 236));
            stepButton("btn_ok", 486, 371, next(1), allOf({checkIs(first, 1), checkIs(second, 1), checkIs(third, 1)}));
            backButton("btn_quxiao", 570, 371, 1);
            break;
        }
        }
    }

private:
    void slideMenu(CPopPPTHdpbj*& popup, int entry, Outcome outcome)
    {
        popup = component<CPopPPTHdpbj>(g_pfnGetPopPPTHdpbj, GetterStyle::FrameSelecting, 23, 361);
        onRightDown(contextMenu(popup, {openLeftTop(164, 163, 1001, 501)}));
        judgeItem(popup, popup->m_pItems[entry - 1], outcome);
        blink({popup->m_pItems[entry - 1]});
    }

    M* m_pMenu { nullptr };
    CPopPPTHdpbj* m_pPopup { nullptr };
    CPopPPTHdpbj* m_pPopup2 { nullptr };
};

REGISTER_QUESTION(CTM3361, 3361)

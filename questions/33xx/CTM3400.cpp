// Question 3400: in the slide master a placeholder clicked, the bullets dialog opened from tab-1 drop-down
// btn_01_24 or the text menu's bullets sub-menu, btn_tupian, a picture chosen, btn_ok; the master tab's
// btn_10_19.
#include "StepButtons.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3400 : public CStepButtonsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            openSlideMaster(m_pMenu);
            break;
        case 2:
        case 5:
            onLeftDown(hotSpot(0, 1));
            if (n == 5)
                buttonRow({{"btn_ok", 497, 448, go(1, 4)}, {"btn_quxiao", 581, 448, go(1, 4)}});
            break;
        case 3:
            // The master view opened on its own tab, the text placeholder selected beside it (the drawing tools'
            // tab shown): the home tab's panel is built, hidden until opened.
            ribbonFrame(m_pMenu2, {.builders = {&M::BuildPanel_01, &M::BuildPanel_01_24, &M::BuildPanel_Muban_10},
                                   .context = kSlideMasterDrawingContext, .shownPanel = 296,
                                   .getter = GetterStyle::FrameSelecting},
                        {{item(205), next(1)}}, {item(205), item(23), tabButton(0)});
            m_pTextMenu = component<CPopPPTFont>(g_pfnGetPopPPTFont, GetterStyle::LastStored, 23, 361);
            onRightDown(contextMenu(m_pTextMenu, {openLeftTop(527, 259, 728, 286)}));
            judgeItem(m_pTextMenu, m_pTextMenu->m_pSubmenu07Items[8], next(2));
            blink({m_pTextMenu->m_pSubmenu07Items[8], m_pTextMenu->m_pItems[6]});
            break;
        case 4:
            stepButton("btn_tupian", {598, 364}, go(1, 5));
            buttonRow({{"btn_ok", 544, 427, go(1, 3)}, {"btn_quxiao", 628, 427, go(1, 3)}});
            break;
        case 6:
            stepButton("btn_ok", {497, 448}, go(1, 7));
            buttonRow({{"btn_quxiao", 581, 448, go(1, 4)}});
            break;
        case 7:
            closeSlideMaster(m_pMenu3, true, kSlideMasterDrawingContext);
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    M* m_pMenu2 { nullptr };
    CPopPPTFont* m_pTextMenu { nullptr };
    M* m_pMenu3 { nullptr };
};

REGISTER_QUESTION(CTM3400, 3400)

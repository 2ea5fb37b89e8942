// Question 3453: tab-4 item btn_04_03; the effect tool bar's sub-menu 4 entry btn_xiaoguo_04_08 opens a
// dialog; a place clicked, btn_ok; then the preset box cleared.
#include "../33xx/StepButtons.h"
#include "ButtonEx.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

// Goes from the ribbon to the effect tool bar, into the dialog its entry opens, and back out to a
// box that has to be cleared. The dialog fills frames 3 and 4: btn_ok leads on only in frame 4,
// after the hot spot has been clicked. Leaving it sooner returns to the tool bar in frame 2, not
// to the ribbon.
class CTM3453 : public CStepButtonsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_04}, .context = kDrawingToolsContext, .shownPanel = 56}, {{item(1370), next(1)}},
                        {item(1370), tabButton(3)});
            break;
        case 2:
            m_pEffects = component<CTbPPTEffect>(g_pfnGetTbPPTEffect, GetterStyle::LastStored, 814, 189);
            judgeItem(m_pEffects, m_pEffects->m_pSubmenu04Items[7], next(1));
            // The whole path blinks: the entry, the item that holds its sub-menu (index 3 for
            // sub-menu 4) and the tool bar's button.
            blink({m_pEffects->m_pSubmenu04Items[7], m_pEffects->m_pItems[3], m_pEffects->m_pButton});
            onLeftDown(closeOnClickOf(m_pEffects));
            break;
        case 3:
            buttonRow({{"btn_ok", 494, 490, go(1, 2)}, {"btn_quxiao", 578, 490, go(1, 2)}});
            onLeftDown(hotSpot(0, 1));
            break;
        case 4:
            stepButton("btn_ok", {494, 490}, go(1, 5));
            buttonRow({{"btn_quxiao", 578, 490, go(1, 2)}});
            break;
        case 5:
            // The box starts ticked, so the click that clears it gives the state 0 asked for
            // below.
            m_pBox = checkBox(CRect(814, 525, 824, 536), 1);
            judge(m_pBox, next(1), checkIs(m_pBox, 0));
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CTbPPTEffect* m_pEffects { nullptr };
    CButtonEx* m_pBox { nullptr };
};

REGISTER_QUESTION(CTM3453, 3453)

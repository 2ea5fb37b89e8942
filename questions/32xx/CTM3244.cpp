// Question 3244: the chart chosen, then item 2 of sub-menu 06 of the chart menu.
#include "CQuestion.h"
#include "QuestionFactory.h"

using namespace kit;

// A hot spot on frame 1 leads to a context menu on frame 2, where one sub-menu entry is judged.
class CTM3244 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            onLeftDown(hotSpot(0, 1));
            break;
        case 2:
            m_pPopup = component<CPopPPTTubiao>(g_pfnGetPopPPTTubiao, GetterStyle::LastStored, 23, 361);
            onRightDown(contextMenu(m_pPopup, {range(513, 1004, 243, 260)}));
            // Indexes count from zero, so [1] is the sub-menu's second item; m_pPopup must already
            // be assigned, as its item arrays are read here.
            judgeItem(m_pPopup, m_pPopup->m_pSubmenu06Items[1], next(1));
            blink({m_pPopup->m_pSubmenu06Items[1], m_pPopup->m_pItems[5]});
            break;
        }
    }

private:
    CPopPPTTubiao* m_pPopup { nullptr };
};

REGISTER_QUESTION(CTM3244, 3244)

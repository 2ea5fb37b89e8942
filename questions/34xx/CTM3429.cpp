// Question 3429: the slide show's menu, entry 1 of its sub-menu 5. A left click leaves the menu open.
#include "CQuestion.h"
#include "PopupPlay.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3429 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n) || n != 1)
            return;
        auto* popup = component<CPopPPTPlay>(g_pfnGetPopPPTPlay, GetterStyle::LastStored, 23, 361);
        onRightDown(contextMenu(popup, {range(5, 790, 2, 567)}));
        judgeItem(popup, popup->m_pSubmenu05Items[0], next(1));
        blink({popup->m_pItems[4], popup->m_pSubmenu05Items[0]});
    }
};

REGISTER_QUESTION(CTM3429, 3429)

// Question 3050: item 3 of the slide show's context menu.
//
// No left-button judge: the menu closes only through its items.
#include "CQuestion.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3050 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n) || n != 1)
            return;
        auto* popup = component<CPopPPTPlay>(g_pfnGetPopPPTPlay, GetterStyle::LastStored, 23, 361);
        onRightDown(contextMenu(popup, {range(115, 908, 2, 594)}));
        judgeItem(popup, popup->m_pItems[2], next(1));
        blink({popup->m_pItems[2]});
    }
};

REGISTER_QUESTION(CTM3050, 3050)

// Question 3074: a hot spot, Enter, tab-1 item btn_01_05, a hot spot.
#include "CQuestion.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

// Sets up four frames with one judged route each: SetupFrame attaches the handlers of frame n, and
// the outcome of the right action leads to the next frame. Frames 1 and 4 share a case because
// both wait for the same kind of hot-spot click.
class CTM3074 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
        case 4:
            onLeftDown(hotSpot(0, 1));
            break;
        case 2:
            onKey(VK_RETURN, VK_RETURN, next(1));
            break;
        case 3:
            m_pMenu = ribbon<M>(g_pfnGetMenu_PPT07Main, 0, {&M::BuildPanel_01}, 0, 1);
            // Slots count from 0, so slot 4 is btn_01_05.
            judgeItem(m_pMenu, m_pMenu->m_pItems[4], next(1));
            onLeftDown(closeOnClickOf(m_pMenu));
            blink({m_pMenu->m_pItems[4], m_pMenu->m_pTabButtons[0]});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3074, 3074)

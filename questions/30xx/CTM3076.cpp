// Question 3076: delete with tab-1 item btn_01_09 or the Delete key.
#include "CQuestion.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

// Accepts either of two routes on a single frame: the ribbon item reports method 1 and the key
// method 2, and both lead to the same next frame.
class CTM3076 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            m_pMenu = ribbon<M>(g_pfnGetMenu_PPT07Main, 0, {&M::BuildPanel_01}, 0, 2);
            // Slot 8 is btn_01_09, counted from 0.
            judgeItem(m_pMenu, m_pMenu->m_pItems[8], next(1));
            onKey(VK_DELETE, VK_DELETE, next(2));
            onLeftDown(closeOnClickOf(m_pMenu));
            blink({m_pMenu->m_pItems[8], m_pMenu->m_pTabButtons[0]});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3076, 3076)

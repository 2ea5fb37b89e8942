// Question 3080: redo with title-bar button btn_bar_03 or Ctrl+Y.
#include "CQuestion.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

// Offers redo on a single frame by two routes, the title-bar button as method 1 and the keyboard
// as method 2, both leading to the next frame.
class CTM3080 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            m_pMenu = ribbon<M>(g_pfnGetMenu_PPT07Main, 0, {&M::BuildPanel_08, &M::BuildPanel_02}, 40, 2);
            // Title-bar buttons have their own array, counted from 0: slot 2 is btn_bar_03.
            judgeItem(m_pMenu, m_pMenu->m_pBarButtons[2], next(1));
            onKey('Y', VK_CONTROL, next(2));
            onLeftDown(closeOnClickOf(m_pMenu));
            blink({m_pMenu->m_pBarButtons[2]});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3080, 3080)

// Question 3074: a hot spot, Enter, tab-1 item btn_01_05, a hot spot.
//
// | Frame | Built on first display                                           | Judged                             | Method | Then               |
// |-------|------------------------------------------------------------------|------------------------------------|--------|--------------------|
// | 1     | nothing                                                          | left button down inside hot spot 0 | 1      | next frame         |
// | 2     | nothing                                                          | Enter                              | 1      | next frame         |
// | 3     | ribbon: builder 01; bk_01 shown; SelectTab(1); blink [4], tab 1   | click of m_pItems[4]               | 1      | close ribbon; next |
// |       |                                                                  | left button down on frame          | –      | close ribbon       |
// | 4     | nothing                                                          | left button down inside hot spot 0 | 1      | next frame         |
#include "CQuestion.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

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

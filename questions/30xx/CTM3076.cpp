// Question 3076: delete with tab-1 item btn_01_09 or the Delete key.
//
// | Frame | Built on first display                                               | Judged                     | Method | Then                  |
// |-------|----------------------------------------------------------------------|----------------------------|--------|-----------------------|
// | 1     | ribbon: builder 01; bk_01 shown; SelectTab(2); blink [8], tab 1        | click of m_pItems[8]       | 1      | close ribbon; next    |
// |       |                                                                      | Delete                     | 2      | close ribbon; next    |
// |       |                                                                      | left button down on frame  | –      | close ribbon          |
#include "CQuestion.h"
#include "ComponentDescriptions.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3076 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1: {
            m_pMenu = ribbon<CMenu_PPT07Main>(g_pfnGetMenu_PPT07Main, 0, {&CMenu_PPT07Main::BuildPanel_01}, 0, 2);
            const Closer close = closerOf(m_pMenu);
            judge(m_pMenu->m_pItems[8], next(1).closing(close));
            onKey(VK_DELETE, VK_DELETE, next(2));
            onLeftDown(closeOnClick({close}));
            blink({m_pMenu->m_pItems[8], m_pMenu->m_pTabButtons[0]});
            break;
        }
        }
    }

private:
    CMenu_PPT07Main* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3076, 3076)

// Question 3093: item btn_01_21_03 of the drop-down bk_01_21.
//
// | Frame | Built on first display                                                             | Judged                    | Method | Then               |
// |-------|------------------------------------------------------------------------------------|---------------------------|--------|--------------------|
// | 1     | ribbon: builders 01, 01_21; bk_01 shown; SelectTab(1); blink [123], [20], tab 1     | click of m_pItems[123]    | 1      | close ribbon; next |
// |       |                                                                                    | left button down on frame | –      | close ribbon       |
#include "CQuestion.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3093 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            m_pMenu = ribbon<M>(g_pfnGetMenu_PPT07Main, 0, {&M::BuildPanel_01, &M::BuildPanel_01_21}, 0, 1);
            judgeItem(m_pMenu, m_pMenu->m_pItems[123], next(1));
            onLeftDown(closeOnClickOf(m_pMenu));
            blink({m_pMenu->m_pItems[123], m_pMenu->m_pItems[20], m_pMenu->m_pTabButtons[0]});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3093, 3093)

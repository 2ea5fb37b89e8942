// Question 3379: the shape format dialog from the drawing tools' tab 10 or the shape's menu; the angle
// "30°" and the position page, then the length 4 cm (with or without a blank) before close.
#include "DialogPages.h"
#include "EditEx.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3379 : public CDialogQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_Art_10}, .context = 5, .shownPanel = 161, .tab = 10},
                        {{item(4594), next(1)}}, {item(4594), tabButton(9)});
            m_pPopup = component<CPopPPTTuxing>(g_pfnGetPopPPTTuxing, GetterStyle::LastStored, 23, 361);
            onRightDown(contextMenu(m_pPopup, {openLeftTop(509, 309, 692, 448)}));
            judgeItem(m_pPopup, m_pPopup->m_pItems[10], next(2));
            blink({m_pPopup->m_pItems[10]});
            break;
        case 2: {
            CEditEx* angle = edit(CRect(442, 178, 503, 192), "0°");
            stepButton("btn_weizhi", 406, 109, next(1), textIs(angle, {"30°"}));
            backButton("btn_close", 589, 469, 1);
            break;
        }
        case 3: {
            CEditEx* length = edit(CRect(442, 158, 503, 171), "7.14厘米");
            stepButton("btn_close", 589, 469, next(1), textIs(length, {"4 厘米", "4厘米"}));
            break;
        }
        }
    }

private:
    M* m_pMenu { nullptr };
    CPopPPTTuxing* m_pPopup { nullptr };
};

REGISTER_QUESTION(CTM3379, 3379)

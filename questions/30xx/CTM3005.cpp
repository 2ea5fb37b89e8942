// Question 3005: item 1 of a context menu opened by a right click on a small area of frame 1.
#include "PopupsPizhuToZiti.h"
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;

class CTM3005 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n) || n != 1)
            return;
        m_pPopup = component<CPopPPTTool>(g_pfnGetPopPPTTool, GetterStyle::LastStored, 23, 361);
        blink({m_pPopup->m_pItems[0]});
        onRightDown(contextMenu(m_pPopup, {range(45, 70, 80, 100)}));
        judge(m_pPopup->m_pItems[0], next(1).closing(closeMenu(m_pPopup)));
    }

private:
    CPopPPTTool* m_pPopup { nullptr };
};

REGISTER_QUESTION(CTM3005, 3005)

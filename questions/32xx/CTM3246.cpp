// Question 3246: the chosen chart element deleted, by item 9 of the chart menu or the Delete key.
#include "CQuestion.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3246 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n) || n != 1)
            return;
        m_pPopup = component<CPopPPTTubiao>(g_pfnGetPopPPTTubiao, GetterStyle::LastStored, 23, 361);
        onRightDown(contextMenu(m_pPopup, {range(616, 772, 239, 284)}));
        judgeItem(m_pPopup, m_pPopup->m_pItems[8], next(1));
        blink({m_pPopup->m_pItems[8]});
        onKey(VK_DELETE, VK_DELETE, next(2));
    }

private:
    CPopPPTTubiao* m_pPopup { nullptr };
};

REGISTER_QUESTION(CTM3246, 3246)

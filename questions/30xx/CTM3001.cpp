// Question 3001: start the presentation program from the Start menu, or by a double click on its icon.
//
// A single click on the frame closes the Start menu.
#include "CQuestion.h"
#include "QuestionFactory.h"
#include "TbXPSMenu.h"

#include <cstdio>

using namespace kit;

class CTM3001 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n) || n != 1)
            return;
        m_pStartMenu = component<CTbXPSMenu>(g_pfnGetTbXPSMenu, GetterStyle::LastStored, 0, 0);
        m_pStartMenu->BuildPanel_prog();
        m_pStartMenu->BuildPanel_prog_05();
        for (int k = 1; k <= 5; ++k) {
            char stem[32];
            std::snprintf(stem, sizeof stem, "btn_prog05_%02d", k);
            givePictures(m_pStartMenu->m_pItems_prog_05[k - 1], stem);
        }
        const Closer closeStart = [] { CTbXPSMenu::OnCloseAll(nullptr); };
        blink({m_pStartMenu->m_pItems_prog_05[3], m_pStartMenu->m_pItems_prog[4], m_pStartMenu->m_pStartItems[6],
               m_pStartMenu->m_pStartButton});
        judge(m_pStartMenu->m_pItems_prog_05[3], next(2).closing(closeStart));
        onDoubleClick(hotSpot(0, 1));
        onLeftDown(closeOnClick({closeStart}));
    }

private:
    CTbXPSMenu* m_pStartMenu { nullptr };
};

REGISTER_QUESTION(CTM3001, 3001)

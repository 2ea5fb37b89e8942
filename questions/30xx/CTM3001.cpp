// Question 3001: start the presentation program from the Start menu, or by a double click on its icon.
//
// | Frame | Built on first display                                        | Judged                                 | Method | Then           |
// |-------|---------------------------------------------------------------|----------------------------------------|--------|----------------|
// | 1     | Start menu at (0, 0); its all-programs panel and cascade      | click of item 4 of the cascade prog_05 | 2      | close the menu, |
// |       | prog_05 built at once, the cascade's five items showing the   |                                        |        | next frame     |
// |       | question's pictures btn_prog05_01 to 05; blink: cascade item  | double click inside hot spot 0         | 1      | next frame     |
// |       | 4, all-programs item 5, Start-menu item 7, the Start button   |                                        |        |                |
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
            m_pStartMenu->m_pItems_prog_05[k - 1]->SetImages(picture(std::string(stem) + "_in.jpg"), 2,
                                                           picture(std::string(stem) + "_out.jpg"), 2);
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

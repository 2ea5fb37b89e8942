// Question 3026: close the window: title-bar button 6, or item 6 of a context menu opened on the title
// strip or on a strip at the foot of the frame.
//
// "All closed": the ribbon's menus, then each context menu. A left click on the frame or on the main bar
// closes all too. The other items of each menu close that menu itself.
#include "PopupsApplyToObject.h"
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3026 : public CRibbonQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n) || n != 1)
            return;
        ribbonOf(m_pMenu, {.builders = {&M::BuildPanel_01, &M::BuildPanel_02}});
        m_pPopup = component<CPopPPTClose>(g_pfnGetPopPPTClose, GetterStyle::LastStored, 23, 361);
        onPanelRightDown(m_pMenu->m_pMainBar, contextMenu(m_pPopup, {range(150, 952, 2, 24)}));
        m_pPopup2 = component<CPopPPTClose>(g_pfnGetPopPPTClose, GetterStyle::LastStored, 23, 361);
        onRightDown(contextMenu(m_pPopup2, {range(180, 340, 572, 596)}));
        itemsCloseOwnMenu(m_pPopup);
        itemsCloseOwnMenu(m_pPopup2);

        const Closer all[] { ribbonCloser(), closeMenu(m_pPopup), closeMenu(m_pPopup2) };
        auto closingAll = [&](Outcome outcome) {
            for (const Closer& closer : all)
                outcome = outcome.closing(closer);
            return outcome;
        };
        judge(m_pMenu->m_pBarButtons[5], closingAll(next(3)));
        judge(m_pPopup->m_pItems[5], closingAll(next(1)));
        judge(m_pPopup2->m_pItems[5], closingAll(next(2)));
        blink({m_pMenu->m_pBarButtons[5], m_pPopup->m_pItems[5], m_pPopup2->m_pItems[5]});
        onLeftDown(closeOnClick({all[0], all[1], all[2]}));
        onPanelLeftDown(m_pMenu->m_pMainBar, closeOnClick({all[0], all[1], all[2]}));
    }

private:
    CMenu_PPT07Main* m_pMenu { nullptr };
    CPopPPTClose* m_pPopup { nullptr };
    CPopPPTClose* m_pPopup2 { nullptr };
};

REGISTER_QUESTION(CTM3026, 3026)

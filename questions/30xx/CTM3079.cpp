// Question 3079: tab-1 items btn_01_03 and btn_01_04, the first reached from a screen that shows tab 2, with
// hot spots between; the Delete key; item 2 of the undo tool button.
//
// The first judged item lies on tab 1's panel, built but hidden: the learner opens it with its tab button,
// and the ribbon stays on that tab for the second.
#include "CQuestion.h"
#include "RibbonFrame.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3079 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            m_pMenu = clipboardItemRibbon(2, 40, 2);
            break;
        case 2:
        case 4:
            onLeftDown(hotSpot(0, 1));
            break;
        case 3:
            m_pMenu2 = clipboardItemRibbon(3, 0, 1);
            break;
        case 5:
            onKey(VK_DELETE, VK_DELETE, next(1));
            break;
        case 6:
            m_pToolBar = component<CTbPPTChexiao>(g_pfnGetTbPPTChexiao, GetterStyle::LastStored, 71, 4);
            judgeItem(m_pToolBar, m_pToolBar->m_pItems[1], next(1));
            onLeftDown(closeOnClickOf(m_pToolBar));
            blink({m_pToolBar->m_pItems[1], m_pToolBar->m_pButton});
            break;
        }
    }

private:
    M* clipboardItemRibbon(int item, int shownPanel, int tab)
    {
        M* menu = ribbon<M>(g_pfnGetMenu_PPT07Main, kDrawingToolsContext, {&M::BuildPanel_01, &M::BuildPanel_02}, shownPanel,
                            tab, GetterStyle::FrameSelecting);
        judgeItem(menu, menu->m_pItems[item], next(1));
        onLeftDown(closeOnClickOf(menu));
        blink({menu->m_pItems[item], menu->m_pTabButtons[0]});
        return menu;
    }

    M* m_pMenu { nullptr };
    M* m_pMenu2 { nullptr };
    CTbPPTChexiao* m_pToolBar { nullptr };
};

REGISTER_QUESTION(CTM3079, 3079)

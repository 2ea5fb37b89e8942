// Question 3007: customise the quick-access bar: a context menu of title-bar button 1 or of the ribbon bar,
// or item 11 of the quick-access drop-down; then a dialog with btn_delete and btn_ok.
//
// A left click on the frame or the main bar of frame 1 closes the ribbon and both menus; each menu's other
// items close that menu itself.
#include "PopupsPizhuToZiti.h"
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3007 : public CRibbonQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            menusFrame();
            break;
        case 2:
            buttonRow({{"btn_ok", 672, 534, go(1, 1)}, {"btn_quxiao", 756, 534, go(1, 1)}});
            onLeftDown(hotSpot(0, 1));
            break;
        case 3:
            blink({buttonRow({{"btn_delete", 432, 296, go(1, 4)}, {"btn_ok", 672, 534, go(1, 1)},
                              {"btn_quxiao", 756, 534, go(1, 1)}})[0]},
                  true);
            break;
        case 4:
            blink({buttonRow({{"btn_ok", 672, 534, go(1, 5)}, {"btn_quxiao", 756, 534, go(1, 1)}})[0]}, true);
            break;
        }
    }

private:
    void menusFrame()
    {
        ribbonOf(m_pMenu, {.builders = {&M::BuildPanel_09, &M::BuildPanel_02}});
        CButtonST* bar1 = m_pMenu->m_pBarButtons[0];
        givePictures(bar1, "btn_01");
        m_pPopup = component<CPopPPTTool1>(g_pfnGetPopPPTTool1, GetterStyle::LastStored, 23, 361);
        m_pPopup2 = component<CPopPPTTool1>(g_pfnGetPopPPTTool1, GetterStyle::LastStored, 23, 361);
        onRightButton(bar1, contextMenu(m_pPopup, {}));
        onPanelRightDown(m_pMenu->m_pMainBar, contextMenu(m_pPopup2, {range(450, 1024, 29, 60)}));
        itemsCloseOwnMenu(m_pPopup);
        itemsCloseOwnMenu(m_pPopup2);
        const Closer menus[] { closeMenu(m_pPopup), closeMenu(m_pPopup2) };
        judge(m_pPopup->m_pItems[0], go(1, 5).closing(menus[0]).closing(menus[1]));
        judge(m_pPopup2->m_pItems[1], next(2).closing(menus[0]).closing(menus[1]));
        judge(m_pMenu->m_pItems[1570], closingRibbon(next(3)).closing(menus[0]).closing(menus[1]));
        blink({m_pMenu->m_pItems[1570], m_pMenu->m_pTabButtons[8], m_pPopup->m_pItems[0], m_pPopup2->m_pItems[1], bar1});
        onLeftDown(closeOnClick({ribbonCloser(), menus[0], menus[1]}));
        onPanelLeftDown(m_pMenu->m_pMainBar, closeOnClick({ribbonCloser(), menus[0], menus[1]}));
    }

    CMenu_PPT07Main* m_pMenu { nullptr };
    CPopPPTTool1* m_pPopup { nullptr };
    CPopPPTTool1* m_pPopup2 { nullptr };
};

REGISTER_QUESTION(CTM3007, 3007)

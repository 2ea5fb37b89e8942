// Question 3007: customise the quick-access bar: a context menu of title-bar button 1 or of the ribbon bar,
// or item 11 of the quick-access drop-down; then a dialog with btn_delete and btn_ok.
//
// | Frame | Built on first display                                       | Judged                                  | Method | Then                 |
// |-------|--------------------------------------------------------------|-----------------------------------------|--------|----------------------|
// | 1     | ribbon; bk_09, bk_02 built; title-bar button 1 with the      | right button on title-bar button 1      | none   | m_pPopup opens       |
// |       | question's pictures btn_01; tool menus m_pPopup, m_pPopup2   | (right limit 1021)                      |        |                      |
// |       | (two of one class); blink: item 11 of bk_09, the arrow,      | right button down on the main bar at    | none   | m_pPopup2 opens      |
// |       | item 1 of m_pPopup, item 2 of m_pPopup2, title-bar button 1  | x 450..1024, y 29..60 (limit 1021)      |        |                      |
// | 1     |                                                              | click of item 1 of m_pPopup             | 1      | close menus, frame 5 |
// | 1     |                                                              | click of item 2 of m_pPopup2            | 2      | close menus, next    |
// | 1     |                                                              | click of item 11 of bk_09 (1570)        | 3      | close all, next      |
// | 2     | btn_ok (672, 534), btn_quxiao (756, 534)                     | left button down inside hot spot 0      | 1      | next frame           |
// | 3     | btn_delete (432, 296), blink and children; btn_ok, btn_quxiao | click of btn_delete                     | 1      | frame 4              |
// | 4     | btn_ok (672, 534), blink and children; btn_quxiao            | click of btn_ok                         | 1      | frame 5              |
// | 2 - 4 |                                                              | other btn_ok, every btn_quxiao          | 1      | frame 1              |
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
        bar1->SetImages(picture("btn_01_in.jpg"), 2, picture("btn_01_out.jpg"), 2);
        m_pPopup = component<CPopPPTTool1>(g_pfnGetPopPPTTool1, GetterStyle::LastStored, 23, 361);
        m_pPopup2 = component<CPopPPTTool1>(g_pfnGetPopPPTTool1, GetterStyle::LastStored, 23, 361);
        constexpr Placement kPlacement { .xLimit = 1021 };
        onRightButton(bar1, contextMenu(m_pPopup, {}, kPlacement));
        onPanelRightDown(m_pMenu->m_pMainBar, contextMenu(m_pPopup2, {range(450, 1024, 29, 60)}, kPlacement));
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

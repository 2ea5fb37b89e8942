#pragma once
// Questions on a picture of the slide, set either from the Home tab's drop-down bk_01_40 (method 1) or from
// a sub-menu of the picture's context menu (method 2), on one frame; in most of them the picture is
// selected first by a hot spot.
#include "RibbonSetups.h"

#include "PopupsPizhuToZiti.h"

#include <vector>

namespace kit {

// An item of the picture menu: item `index` (0-based) of its sub-menu 05, 06 or 07.
struct PictureMenuItem {
    int submenu;
    int index;
};

struct PictureMenuRecipe {
    int buildFrame;    // frames before it select the picture by a hot spot
    int ribbonItem;    // the slot of bk_01_40's item
    Area trigger;      // where a right press opens the picture menu
    PictureMenuItem menuItem;
};

// The item, and the main-panel item that opens its sub-menu.
inline CButtonST* pictureMenuItem(CPopPPTTupian* menu, PictureMenuItem item)
{
    switch (item.submenu) {
    case 5: return menu->m_pSubmenu05Items[item.index];
    case 6: return menu->m_pSubmenu06Items[item.index];
    case 7: return menu->m_pSubmenu07Items[item.index];
    }
    return nullptr;
}
inline CButtonST* pictureSubmenuOpener(CPopPPTTupian* menu, PictureMenuItem item)
{
    return menu->m_pItems[item.submenu - 1];
}

}  // namespace kit

class CPictureMenuQuestion : public CRibbonQuestion {
protected:
    // The ribbon (its bk_01_40 item, method 1) and the picture menu (its sub-menu item, method 2); a left
    // press on the frame closes the ribbon, never the menu.
    void pictureMenuFrame(CMenu_PPT07Main*& ribbonMember, CPopPPTTupian*& menuMember, int ribbonItem,
                          std::vector<kit::Area> triggers, kit::PictureMenuItem menuItem,
                          kit::GetterStyle getter = kit::GetterStyle::LastStored, int context = 0)
    {
        using namespace kit;
        using M = CMenu_PPT07Main;
        ribbonFrame(ribbonMember,
                    {.builders = {&M::BuildPanel_01_40, &M::BuildPanel_01}, .context = context, .shownPanel = 0, .tab = 1,
                     .getter = getter},
                    {{item(ribbonItem), next(1)}}, {item(39), item(ribbonItem), tabButton(0)});
        menuMember = component<CPopPPTTupian>(g_pfnGetPopPPTTupian, GetterStyle::LastStored, 23, 361);
        onRightDown(contextMenu(menuMember, std::move(triggers)));
        CButtonST* chosen = pictureMenuItem(menuMember, menuItem);
        judgeItem(menuMember, chosen, next(2));
        blink({chosen, pictureSubmenuOpener(menuMember, menuItem)});
    }
};

namespace kit {

template <const PictureMenuRecipe& R>
class PictureMenuQuestion : public CPictureMenuQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n < R.buildFrame)
            onLeftDown(hotSpot(0, 1));
        else if (n == R.buildFrame)  // the picture selected, by the frames before or already, brings its tools
            pictureMenuFrame(m_pMenu, m_pPopup, R.ribbonItem, {R.trigger}, R.menuItem, GetterStyle::LastStored,
                             kPictureToolsContext);
    }

private:
    CPopPPTTupian* m_pPopup { nullptr };
    CMenu_PPT07Main* m_pMenu { nullptr };
};

}  // namespace kit

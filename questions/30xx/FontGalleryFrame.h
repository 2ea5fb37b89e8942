#pragma once
// The frame that questions 3095 to 3100 open with: an item of the tab-1 drop-down bk_01_24 (method 1),
// or the same item in submenu 07 of the text context menu (method 2), whose items repeat the drop-down's.
#include "CQuestion.h"

class CFontGalleryQuestion : public CQuestion {
protected:
    using M = CMenu_PPT07Main;

    struct GalleryItem {
        int ribbonSlot;       // the item's slot in the ribbon (m_pItems)
        int submenuIndex;     // the same item in the context menu's submenu 07 (m_pSubmenu07Items)
        kit::Area trigger;    // where a right press opens the context menu
        bool openerFirst;     // the submenu's opener before its item in the blink list
    };

    // The list item btn_01_24_04 in the trigger most of these questions use.
    static constexpr GalleryItem kListItem { 205, 8, kit::range(403, 774, 244, 460), false };

    // Builds the frame: the ribbon with bk_01 shown and tab 1 selected, the judged item in both menus.
    void galleryFrame(const GalleryItem& item, M*& menu, CPopPPTFont*& popup)
    {
        using namespace kit;
        menu = ribbon<M>(g_pfnGetMenu_PPT07Main, 0, {&M::BuildPanel_01, &M::BuildPanel_01_24}, 0, 1);
        judgeItem(menu, menu->m_pItems[item.ribbonSlot], next(1));
        blink({menu->m_pItems[item.ribbonSlot], menu->m_pItems[23], menu->m_pTabButtons[0]});
        onLeftDown(closeOnClickOf(menu));
        popup = component<CPopPPTFont>(g_pfnGetPopPPTFont, GetterStyle::LastStored, 23, 361);
        onRightDown(contextMenu(popup, {item.trigger}));
        CButtonST* repeated = popup->m_pSubmenu07Items[item.submenuIndex];
        judgeItem(popup, repeated, next(2));
        if (item.openerFirst)
            blink({popup->m_pItems[6], repeated});
        else
            blink({repeated, popup->m_pItems[6]});
    }

    // btn_ok at (x, y) and btn_quxiao 84 pixels to its right, as every dialog of these questions lays them.
    std::vector<CButtonST*> okCancel(int x, int y, int okTo, int cancelTo)
    {
        return buttonRow({{"btn_ok", x, y, kit::go(1, okTo)}, {"btn_quxiao", x + 84, y, kit::go(1, cancelTo)}});
    }

    // The step that confirms a dialog: the pair, btn_ok listed.
    std::vector<CButtonST*> confirmingOk(int x, int y, int okTo, int cancelTo)
    {
        std::vector<CButtonST*> row = okCancel(x, y, okTo, cancelTo);
        blink({row[0]}, true);
        return row;
    }

    // The bullets dialog: its btn_ok and btn_quxiao back to frame 1, and the listed button at (x, y) that
    // opens the next dialog (frame 3).
    std::vector<CButtonST*> bulletsDialog(const char* opener, int x, int y)
    {
        std::vector<CButtonST*> row = buttonRow({{"btn_ok", 544, 427, kit::go(1, 1)},
                                                 {"btn_quxiao", 628, 427, kit::go(1, 1)},
                                                 {opener, x, y, kit::go(1, 3)}});
        blink({row[2]}, true);
        return row;
    }
};

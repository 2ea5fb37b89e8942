#pragma once
// The frame that questions 3095 to 3100 open with: an item of the tab-1 drop-down bk_01_24 (method 1),
// or the same item in submenu 07 of the text context menu (method 2), whose items repeat the drop-down's.
#include "CQuestion.h"
#include "RibbonFrame.h"

#include <vector>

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

    // Builds the frame: the ribbon with bk_01 shown and tab 1 selected beside the drawing tools of the
    // placeholder whose bullets change, the judged item in both menus.
    void galleryFrame(const GalleryItem& item, M*& menu, CPopPPTFont*& popup)
    {
        using namespace kit;
        menu = ribbon<M>(g_pfnGetMenu_PPT07Main, kDrawingToolsContext, {&M::BuildPanel_01, &M::BuildPanel_01_24}, 0, 1);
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
    void okCancel(int x, int y, int okTo, int cancelTo, CButtonST*& ok, CButtonST*& cancel)
    {
        const std::vector<CButtonST*> row =
            buttonRow({{"btn_ok", x, y, kit::go(1, okTo)}, {"btn_quxiao", x + 84, y, kit::go(1, cancelTo)}});
        ok = row[0], cancel = row[1];
    }

    // A dialog's step that confirms it: the pair, btn_ok listed.
    void confirmingOk(int x, int y, int okTo, int cancelTo, CButtonST*& ok, CButtonST*& cancel)
    {
        okCancel(x, y, okTo, cancelTo, ok, cancel);
        blink({ok}, true);
    }

    // A dialog's step that waits for hot spot 0; both buttons lead back to frame 2.
    void hotSpotStep(int x, int y, CButtonST*& ok, CButtonST*& cancel)
    {
        okCancel(x, y, 2, 2, ok, cancel);
        onLeftDown(hotSpot(0, 1));
    }

    // The gallery frame's ribbon and text menu.
    M* m_pMenu { nullptr };
    CPopPPTFont* m_pPopup { nullptr };
};

// Questions 3097 to 3100 go on from the gallery item into the bullets dialog, where a listed button opens
// the dialog of the question's own steps (frame 3).
class CBulletsDialogQuestion : public CFontGalleryQuestion {
protected:
    // Frames 1 and 2; false on the question's own frames.
    bool bulletsDialogFrames(int n, const char* opener, int x, int y)
    {
        if (n == 1) {
            galleryFrame(kListItem, m_pMenu, m_pPopup);
            return true;
        }
        if (n != 2)
            return false;
        const std::vector<CButtonST*> row = buttonRow(
            {{"btn_ok", 544, 427, kit::go(1, 1)}, {"btn_quxiao", 628, 427, kit::go(1, 1)}, {opener, x, y, kit::go(1, 3)}});
        m_pButton = row[0], m_pButton2 = row[1], m_pButton3 = row[2];
        blink({m_pButton3}, true);
        return true;
    }

private:
    CButtonST* m_pButton { nullptr };
    CButtonST* m_pButton2 { nullptr };
    CButtonST* m_pButton3 { nullptr };
};

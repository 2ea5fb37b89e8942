#pragma once
// The steps every simulated widget repeats: a panel from one of the two empty templates with its
// background, an image button at a place of a segment, showing and hiding windows that may not exist yet.
#include "Layout.h"

#include "CallbackSlot.h"
#include "WinTypes.h"

#include <QImage>

#include <string>
#include <vector>

class CBkDialog;
class CButtonST;
class CWnd;

namespace widgets {

constexpr DWORD kItemStyle = 0x54000000;  // child, visible, clipping its siblings
constexpr UINT kMoveOnly = 0x15;          // no size, no z-order change, not activated

// The picture of that name in the current subject's shared image store; a null image when there is none.
QImage SharedImage(const std::string& name);

// A new panel made from template 129 (child of `parent`) or 130 (pop-up owned by it), hidden, with its
// background and sized to it. A missing background leaves the template's size.
CBkDialog* NewPanel(CBkDialog* parent, UINT tmpl, const std::string& background);

// A new image button on `panel` at the item's place (shifted by dx), sized to its hover picture, with the
// item's tooltip when it has one. A missing picture leaves a 0 x 0 button nobody can see or click.
CButtonST* NewItem(CWnd* panel, const ItemPlace& item, int dx = 0);
// Decodes the looks of a panel's items at once, ahead of the NewItem calls that show them.
void PrepareItemPictures(const std::vector<ItemPlace>& items);

// Shows the panel in front of the windows beside it.
void Show(CWnd* window);
void Hide(CWnd* window);
bool Visible(const CWnd* window);

}  // namespace widgets

// A button callback of a widget class that calls one operation of the class's live instance, if any.
#define WIDGETS_LIVE_CALLBACK(Stem, Callback, Operation) \
    int C##Stem::Callback(CButtonST*)                    \
    {                                                    \
        if (C##Stem* live = g_pfnGet##Stem())            \
            live->Operation();                           \
        return 0;                                        \
    }

// The hover callbacks every menu class shares: an item of the main panel closes the open sub-menus of both
// levels, an item of a sub-menu those of the next level. Each acts on the live instance, if any.
#define WIDGETS_HOVER_CALLBACKS(Stem)                  \
    int C##Stem::OnItemHover(CButtonST*)               \
    {                                                  \
        if (C##Stem* live = g_pfnGet##Stem()) {        \
            live->HideSubSubmenus();                   \
            live->HideSubmenus();                      \
        }                                              \
        return 0;                                      \
    }                                                  \
    WIDGETS_LIVE_CALLBACK(Stem, OnSubmenuItemHover, HideSubSubmenus)

#pragma once
// The one tip of the screen that names the item the pointer rests on, as the simulated program names every
// ribbon item, gallery cell and swatch: after the system's delay the item's name (ItemNames) stands where the
// program puts it (a ribbon item's under the ribbon at the item's left, a cell's of a menu or gallery beside
// the cell, any other under the pointer), clear of every place the current frame judges, and goes at the
// next press, when the pointer leaves the item or the item goes. An item with a tip of its own (CButtonST::SetTipText with words) shows
// that one instead. The buttons hand their messages here (CButtonST::PreTranslateMessage), so real and
// replayed input name alike.
#include "ItemNames.h"
#include "Messages.h"
#include "WinTypes.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CButtonST;
class CWnd;

namespace runtime {

class NameTip {
public:
    // The system's initial delay of a tooltip: its double-click time.
    static constexpr UINT kDelayMs = 500;
    // How far under the pointer's hot spot a tip stands, past the arrow's picture.
    static constexpr int kBelowPointer = 20;

    static NameTip& instance();
    ~NameTip();

    // The table names come from; until one is given, the installation's is read on the first rest.
    void setNames(ItemNames names);
    // A message on its way to the button.
    void relay(CButtonST& button, const MSG& msg);
    // The button or window goes: a tip of it goes with it.
    void forget(const CWnd& window);
    // The pointer moved over `window` (a frame whose picture names drawn areas): it rests on `area` (screen)
    // that the program names `name`, or on no named area (an empty name). A tip of it shows as a button's.
    void restOn(CWnd& window, const CRect& area, const std::string& name);
    // A press on `window`: its tip goes until the pointer comes to another area.
    void pressOn(const CWnd& window);

    // What the tip shows, and where (screen); empty while it is hidden.
    std::string shownText() const;
    CRect shownRect() const;
    // While the tip shows, the item or area it names (screen).
    CRect namedRect() const;

    // What the tip names, as the program places tips (screen coordinates).
    struct Anchor {
        enum class Kind {
            Pointer,      // under the pointer, as the system puts a tip
            UnderPanel,   // under the panel the item stands on (a ribbon's band), at the item's left
            BesideCell,   // beside the item (a cell of a menu or a gallery)
        };
        Kind kind { Kind::Pointer };
        CPoint cursor;
        CRect item;
        CRect panel;  // the item's panel (UnderPanel)
    };
    // Where a tip of that size stands: the program's place for the anchor, else under, beside or over the
    // item, else under or over a judged place round it, the first of these wholly on the screen and off every
    // judged place (a cell's tip may lie over a judged gallery round the cell, which the pointer is already
    // in); none when each covers one.
    static std::optional<CRect> placeFor(CSize tip, const Anchor& anchor, CSize screen,
                                         const std::vector<CRect>& judged);

private:
    class Window;
    NameTip() = default;
    Window* window();
    void start(CButtonST& button);
    // The pointer has come to rest on `item`: its tip shows once the rest has lasted.
    void awaitRest(HWND item);
    void hide();
    void show();
    const std::string* nameOf(const CButtonST& button);
    // How the program places the tip of `item` (a button, or a window whose area `itemRect` is named).
    static Anchor anchorOf(const CWnd& item, const CRect& itemRect, CPoint cursor);

    std::unique_ptr<Window> m_window;
    std::optional<ItemNames> m_names;
    std::string m_heldName;       // the name a frame's held face gives the item last asked of
    HWND m_item { nullptr };      // the button or window the pointer rests on, or null
    CRect m_area;                 // on a window: the named area (screen) the pointer rests on
    std::string m_areaName;       // its name; empty while the pointer rests on a button
    bool m_pressed { false };     // a press on it ended its tip until the pointer comes again
};

}  // namespace runtime

#pragma once
// The engine of a simulated ribbon: it builds panels from their rows, opens and closes the three levels
// (tab panels, drop-downs, sub-menus), selects tabs and keeps the look of the buttons whose menus toggle.
// A ribbon class derives from it, owns the slot arrays the questions address by index, and turns its
// static callbacks (which act on the ribbon its getter yields) into calls of these operations.
#include "Object.h"
#include "RibbonTables.h"
#include "WinTypes.h"

#include <QColor>
#include <QImage>

#include <array>
#include <map>
#include <span>
#include <string>
#include <vector>

class CBkDialog;
class CButtonST;
class CWnd;

namespace ribbon {

// An item of a panel as its builder lays it out.
struct ItemPlace {
    short x { 0 };
    short y { 0 };
    int id { 0 };
    std::string picture;  // "folder\\btn_..." without "_in.jpg" / "_out.jpg"
    int slot { 0 };       // its item slot, counted from the panel's first
    bool shown { true };  // false: a button the program keeps without a picture (Segment::shown)
    short row { 1 };      // a grid's cell: its row and column, from 1
    short column { 1 };
    bool sizePicker { false };  // a cell of a size-picking grid (Segment::sizePicker)
};

// A picture stem with its two-digit number, or its row and column, appended: "btn" and 3 give "btn_03".
std::string numbered(const std::string& stem, int a);
std::string numbered(const std::string& stem, int a, int b);

// The items of a panel; pictures in `mainFolder` where the row names no folder.
std::vector<ItemPlace> expandLayout(const PanelRow& row, const char* mainFolder);
int itemCount(const PanelRow& row);
// The position part of the panel's picture names.
std::string positionOf(const PanelRow& row);
std::string backgroundOf(const PanelRow& row, const char* mainFolder);
// The hide list of a panel: its row's level, else the depth of its menu position (the position after
// "For" for a panel built on another's layout): one number is list 1, two list 2, more list 3.
int hideListOf(const PanelRow& row);

// A tab-row button whose look follows the tab-level menu it toggles.
struct MenuButton {
    short slot { 0 };      // the menu's panel slot
    short tabIndex { 0 };  // its button's index in the tab-button array (tab number - 1)
};

// Everything one ribbon class is made of.
struct RibbonModel {
    std::span<const PanelRow> panels;
    std::span<const OpenRow> opens;
    std::span<const TabRow> tabs;
    const char* mainFolder { nullptr };          // the pictures of tabs 1 to 8
    std::span<const char* const> tabFolders;     // the pictures of tabs 9 and up, by context; null: none
    std::span<const MenuButton> menuButtons;
    Callback itemClick { nullptr };              // the ordinary item click
    // The click of a menu's entry that opens a sub-menu while the pointer rests on it, where its row leaves the
    // click to the panel (or to nothing): it opens that sub-menu too, and keeps it open.
    Callback submenuClick { nullptr };
    // Hide lists 1 to 3 as fixed lists of slots (slots no row builds included); empty: derived from the
    // rows (see hideListOf).
    std::array<std::span<const short>, 3> hideLists {};
};

// A model with what the engine derives from it once: the hide lists and the builder of each slot.
class RibbonTables {
public:
    explicit RibbonTables(const RibbonModel& model);

    const RibbonModel& model() const { return m_model; }
    const std::vector<short>& hideList(int level) const { return m_lists.at(std::size_t(level - 1)); }
    // The row that builds the panel of the slot, or -1.
    int builderOf(int slot) const;
    // The row that the open row builds its target with, or -1.
    int openBuilder(int openRow) const { return m_openBuilders.at(std::size_t(openRow)); }

private:
    const RibbonModel& m_model;
    std::array<std::vector<short>, 3> m_lists;
    std::vector<int> m_builders;
    std::vector<int> m_openBuilders;
};

class RibbonEngine : public CObject {
public:
    BOOL m_bOpen { FALSE };
    int m_nX { 0 };
    int m_nY { 0 };
    int m_nContext { 0 };
    int m_nCurTab { 2 };
    CBkDialog* m_pParent { nullptr };
    CBkDialog* m_pMainBar { nullptr };

    // The picture of the current subject's shared store, or a null image.
    static QImage picture(const std::string& name);
    // Decodes the pictures of a panel, its background and its items' looks, at once, ahead of the panel and
    // the buttons that show them.
    static void preparePictures(const std::vector<ItemPlace>& places, const std::string& background);

    // A question that shows a tab panel itself leaves a new ribbon's tab row with no tab marked (the
    // current tab of a new ribbon carries no selected look): the tab of the panel in `slot`, when that
    // panel is shown and belongs to a tab, is marked then, so the learner sees the panel under its tab.
    // A tab row that marks a tab already is left as it is.
    void MarkTabOfShownPanel(int slot);
    // The tab whose button shows the selected look; 0 for none.
    int MarkedTab() const { return m_markedTab; }
    // Whether every tab-level panel shown (the Office and quick-access menus aside) is the marked tab's own:
    // a learner reads the body under the marked tab as that tab's.
    bool TabAndBodyAgree() const;

protected:
    struct Storage {
        std::span<CBkDialog*> panels;
        std::span<CButtonST*> items;
        std::span<CButtonST*> tabs;
    };
    RibbonEngine(const RibbonTables& tables, Storage storage, CBkDialog* parent, int x, int y, int context);

    void buildPanel(int row);
    void nameDrawnGalleryButtons(CBkDialog& panel, const std::vector<ItemPlace>& places, const std::vector<CButtonST*>& made);
    void closeUpCellsNamedNothing(CBkDialog& panel, const std::vector<ItemPlace>& places, const std::vector<CButtonST*>& made);
    // `opener`: the button whose click or rest opens it, where one does.
    void openPanel(int row, CButtonST* opener = nullptr);
    // As openPanel, the target shown whatever the row's final step: an entry's click never closes what the
    // pointer's rest on it opened.
    void showSubmenu(int row, CButtonST* opener = nullptr);
    void tabClick(int row);
    // Marks tab n selected; a tab without button or picture folder is left alone.
    void selectTab(int n);
    void hideList(int level, CBkDialog* keep);
    void itemClick();
    // The click of a menu's entry or cell that no judge takes: the menus close as after any entry, and the
    // choice shows as the program shows it: marked in its menu as the current one the next time the menu
    // opens, and a colour's swatch in the colour bar of the band's button the menu opened from.
    void choose(CButtonST* chosen);
    void closeAll();
    void closeAllLevels();
    // The Office button and the quick-access arrow: the other toggling menus and every drop-down close, the
    // menu is built on first use and toggles, and the button shows whether it is open.
    void menuButtonClick(int menuButton);
    CBkDialog* panel(int slot) const;
    // The picture stem of the button of tab n that the ribbon class laid itself (a view's own tab), or empty:
    // the tab's pictures follow from the tables' folders.
    virtual std::string ownTabStem(int n) const;

    // A button of the head: child of `parent`, style 0x54000000, fitted to its "in" picture.
    static CButtonST* makeButton(CWnd* parent, int x, int y, const std::string& in, const std::string& out,
                                 Callback click, unsigned id = 1001);
    static void setLook(CButtonST* button, const std::string& in, const std::string& out);
    // The picture a button made by makeButton shows while held, where its pressed look is a drawing of its own
    // (the round program button) rather than its lit picture darkened.
    static void setHeldLook(CButtonST* button, const std::string& held);

    const RibbonTables& m_tables;
    Storage m_storage;

private:
    void showPanel(int slot);
    void openWith(int row, Final final);
    // Builds the slot's panel with `row` (default: the slot's first builder) unless the slot holds one.
    void buildIfMissing(int slot, int row = -1);
    CBkDialog* keptPanel(short keep, int target) const;
    std::string tabStem(int tab) const;
    void markTab(int n, const std::string& stem);
    // Gives each menu button whose menu has been hidden by any path its closed look back.
    void restoreMenuLooks();
    void setMenuLook(int menuButton, bool open);
    // The slot of a panel the ribbon built, or -1.
    int slotOf(const CWnd* shown) const;
    bool isMenu(int slot) const;
    void markChosen(int menuSlot, CButtonST* chosen);
    // The band's button the menu of `menuSlot` opened from, through the menus it opened from; null for none.
    CButtonST* bandOpener(int menuSlot) const;
    static void showColourBar(CButtonST& button, const QColor& colour);

    std::vector<bool> m_menuOpenLook;
    int m_markedTab { 0 };
    std::map<int, CButtonST*> m_openers;         // menu slot: the button that opened it last
    std::map<int, CButtonST*> m_chosenEntries;   // menu slot: its entry marked as the current choice
};

}  // namespace ribbon

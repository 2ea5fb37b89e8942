#pragma once
// The simulated head of the presentation program's window that a question lays over a frame: the main bar
// with the tab row and the title-bar buttons, and, built when first needed, every ribbon panel: the tab
// panels, their drop-downs and sub-menus, the Office-button menu, the quick-access drop-down, the contextual
// tool tabs and the ribbons of the master and print-preview views.
//
// Questions address buttons and panels by their index in the arrays below and call the builders and
// callbacks by name; both are generated from the ribbon's tables (Ppt07Tables.inc). Every static callback
// and every hide operation acts on the ribbon `g_pfnGetMenu_PPT07Main` yields, and does nothing without one.
#include "RibbonEngine.h"
#include "RibbonPictures.h"

#include <span>
#include <vector>

class CBkDialog;
class CButtonST;

class CMenu_PPT07Main : public ribbon::RibbonEngine {
public:
    static constexpr int kPanelSlots = 327;
    static constexpr int kTabButtons = 12;
    static constexpr int kBarButtons = 7;
    static constexpr int kItemSlots = 10483;

    // Contexts 0-11: plain, picture, chart, (unused), table, drawing, SmartArt, (unused) tools, then the
    // slide-master, handout-master, notes-master and print-preview views; other values build context 0.
    CMenu_PPT07Main(CBkDialog* pParent, int x, int y, int nContext);
    ~CMenu_PPT07Main() override = default;

    void SelectTab(int n);
    void HideTabPanelsExcept(CBkDialog* pKeep);
    void HideDropDownsExcept(CBkDialog* pKeep);
    void HideSubmenusExcept(CBkDialog* pKeep);
    void CloseDropDownsExcept(CBkDialog* pKeep);

    static int OnItemClick(CButtonST* pSender);
    static int OnItemHover(CButtonST* pSender);
    static int OnSubmenuItemHover(CButtonST* pSender);
    static int OnCloseAllLevels(CButtonST* pSender);
    static int OnCloseAllLevels2(CButtonST* pSender);
    static int OnCloseAll(CButtonST* pSender);
    static int OnOfficeButton(CButtonST* pSender);
    static int OnQuickAccessArrow(CButtonST* pSender);

#define RIBBON_PANEL(key, ...) void BuildPanel_##key();
#define RIBBON_OPEN(key, ...) static int OnOpenPanel_##key(CButtonST* pSender);
#define RIBBON_TAB(key, ...) static int OnTab_##key(CButtonST* pSender);
#include "Ppt07Tables.inc"

    // The tables and what the engine derives from them.
    static const ribbon::RibbonTables& Tables();
    // The generated builders and callbacks in the order of the panel, open and tab rows.
    using Builder = void (CMenu_PPT07Main::*)();
    static std::span<const Builder> Builders();
    static std::span<const ribbon::Callback> OpenCallbacks();
    static std::span<const ribbon::Callback> TabCallbacks();
    // Every picture the head and the panels name, with its size.
    static std::vector<ribbon::PictureSpec> Pictures();
    // Where title-bar button j (0-based) stands on the main bar, whatever the ribbon's origin.
    static CPoint TitleBarPlace(int j);

    // Row numbers of the generated members.
    enum PanelRowIndex : int {
#define RIBBON_PANEL(key, ...) kPanel_##key,
#include "Ppt07Tables.inc"
        kPanelRows
    };
    enum OpenRowIndex : int {
#define RIBBON_OPEN(key, ...) kOpen_##key,
#include "Ppt07Tables.inc"
        kOpenRows
    };
    enum TabRowIndex : int {
#define RIBBON_TAB(key, ...) kTab_##key,
#include "Ppt07Tables.inc"
        kTabRows
    };

    CBkDialog* m_pPanels[kPanelSlots] {};
    CButtonST* m_pTabButtons[kTabButtons] {};
    CButtonST* m_pBarButtons[kBarButtons] {};
    CButtonST* m_pItems[kItemSlots] {};

private:
    static CMenu_PPT07Main* current();
    void buildMainBar();
    void buildTabRow();
    void buildTitleBar();
    void buildContextTabs();
};

extern CMenu_PPT07Main* (*g_pfnGetMenu_PPT07Main)();

#pragma once
// The simulated head of the presentation program's window that a question lays over a frame: the main bar
// with the tab row and the title-bar buttons, and, built when first needed, every ribbon panel: the tab
// panels, their drop-downs and sub-menus, the Office-button menu, the quick-access drop-down, the contextual
// tool tabs and the ribbons of the master and print-preview views.
//
// Questions address buttons and panels by their index in the arrays (declared with the generated members
// by RibbonClassMembers.inc) and call the builders and callbacks by name; both are generated from the
// ribbon's tables (Ppt07Tables.inc). Every static callback and every hide operation acts on the ribbon
// `g_pfnGetMenu_PPT07Main` yields, and does nothing without one.
#include "RibbonEngine.h"
#include "RibbonPictures.h"

#include <span>
#include <string>
#include <vector>

class CBkDialog;
class CButtonST;

class CMenu_PPT07Main : public ribbon::RibbonEngine {
public:
    static constexpr int kPanelSlots = 330;
    static constexpr int kTabButtons = 12;
    static constexpr int kBarButtons = 7;
    static constexpr int kItemSlots = 10547;

    // Contexts 0-11: plain, picture, chart, (unused), table, drawing, SmartArt, (unused) tools, then the
    // slide-master, handout-master, notes-master and print-preview views; 12 and 13 the sound and movie
    // tools and 14 the black-and-white view, which the course build lays while a clip is selected or the
    // view is shown; 15 the slide-master view with the drawing tools, while a placeholder or shape of the
    // master is selected; 16 the grayscale view, whose own tab opens the black-and-white view's band; 17 the
    // notes-master view with the drawing tools, while an object of its page is selected; other values build
    // context 0.
    CMenu_PPT07Main(CBkDialog* pParent, int x, int y, int nContext);
    ~CMenu_PPT07Main() override = default;

    void SelectTab(int n);
    static int OnSubmenuItemHover(CButtonST* pSender);
    // The drawing tools' format tab beside the slide master's tabs (context 15): it opens the drawing tools'
    // panel and marks itself, tab 11 of that row, where the tool tab is tab 10 in every other context.
    static int OnMasterDrawingTab(CButtonST* pSender);
    // Where title-bar button j (0-based) stands on the main bar, whatever the ribbon's origin.
    static CPoint TitleBarPlace(int j);
    // The picture of the main bar (title bar and tab row) the ribbon lays in a context.
    static std::string MainBarPicture(int nContext);

#define RIBBON_CLASS CMenu_PPT07Main
#define RIBBON_ROWS "Ppt07Tables.inc"
#include "RibbonClassMembers.inc"
#undef RIBBON_CLASS
#undef RIBBON_ROWS

    std::string ownTabStem(int n) const override;

    void buildMainBar();
    void buildTabRow();
    void buildTitleBar();
    void buildContextTabs();
};

extern CMenu_PPT07Main* (*g_pfnGetMenu_PPT07Main)();

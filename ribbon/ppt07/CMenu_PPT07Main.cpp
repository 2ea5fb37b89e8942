#include "CMenu_PPT07Main.h"
#include "PictureSharing.h"

#include "BkDialog.h"
#include "ButtonST.h"
#include "RibbonChrome.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

CMenu_PPT07Main* (*g_pfnGetMenu_PPT07Main)() = nullptr;

namespace {
namespace ppt07 {

using ribbon::Callback;

// A tab button of a contextual tool tab or a view: its index in the tab-button array, picture stem
// (followed by "_ro.jpg" and "_out.jpg"), click callback and place from the ribbon origin.
struct ContextTab {
    short index { -1 };
    const char* stem { nullptr };
    Callback click { nullptr };
    short x { 0 };
    short y { 30 };
    short width { 48 };  // its picture's: as wide as the tab's name needs, clear of the main tabs beside it
};

struct ContextHead {
    const char* mainBar { nullptr };
    short tabShift { 0 };           // added to the running x of the main tabs
    bool withoutTabs345 { false };  // the handout and notes views have no tabs 3 to 5
    bool withoutTabRow { false };   // print preview: no main tab, Office button or arrow
    ContextTab tabs[3] {};
};

using M = CMenu_PPT07Main;

// A tool's context lays its own main bar: the tool's caption stands over its tabs there, as the program names
// the tabs it adds for the object selected.
const ContextHead kContexts[] = {
    {.mainBar = "menu_PPT07main\\bk_main.jpg"},
    {.mainBar = "menu_image\\bk_main.jpg", .tabs = {{9, "menu_image\\btn_10", M::OnTab_Image_10, 439}}},
    {.mainBar = "menu_tubiao\\bk_main.jpg",
     .tabs = {{9, "menu_tubiao\\btn_10", M::OnTab_Tubiao_10, 439}, {10, "menu_tubiao\\btn_11", M::OnTab_Tubiao_11, 491},
              {11, "menu_tubiao\\btn_12", M::OnTab_Tubiao_12, 543}}},
    {.mainBar = "menu_ymyj\\bk_main.jpg", .tabs = {{9, "menu_ymyj\\btn_10", M::OnTab_Ymyj_10, 439}}},
    {.mainBar = "menu_Table\\bk_main.jpg",
     .tabs = {{9, "menu_Table\\btn_10", M::OnTab_Table_10, 439}, {10, "menu_Table\\btn_11", M::OnTab_Table_11, 491}}},
    {.mainBar = "menu_Art\\bk_main.jpg", .tabs = {{9, "menu_Art\\btn_10", M::OnTab_Art_10, 439}}},
    {.mainBar = "menu_Smart\\bk_main.jpg",
     .tabs = {{9, "menu_Smart\\btn_10", M::OnTab_Smart_10, 439}, {10, "menu_Smart\\btn_11", M::OnTab_Smart_11, 491}}},
    {.mainBar = "menu_Sjtsb\\bk_main.jpg",
     .tabs = {{9, "menu_Sjtsb\\btn_10", M::OnTab_Sjtsb_10, 439}, {10, "menu_Sjtsb\\btn_11", M::OnTab_Sjtsb_11, 491}}},
    {.mainBar = "menu_Muban\\bk_main.jpg", .tabShift = 83, .tabs = {{9, "menu_Muban\\btn_10", M::OnTab_Muban_10, 49, 30, 76}}},
    {.mainBar = "menu_MubanJy\\bk_main.jpg", .tabShift = 74, .withoutTabs345 = true,
     .tabs = {{9, "menu_Mubanjy\\btn_10", M::OnTab_MubanJy_10, 49, 30, 66}}},
    {.mainBar = "menu_Mubanbz\\bk_main.jpg", .tabShift = 74, .withoutTabs345 = true,
     .tabs = {{9, "menu_Mubanbz\\btn_10", M::OnTab_MubanBz_10, 49, 30, 66}}},
    {.mainBar = "menu_Print\\bk_main.jpg", .withoutTabRow = true, .tabs = {{0, "menu_Print\\btn_10", M::OnTab_Print_10, 49, 30, 72}}},
    {.mainBar = "menu_Sound\\bk_main.jpg", .tabs = {{9, "menu_Sound\\btn_10", M::OnTab_Sound_10, 439}}},
    {.mainBar = "menu_Movie\\bk_main.jpg", .tabs = {{9, "menu_Movie\\btn_10", M::OnTab_Movie_10, 439}}},
    {.mainBar = "menu_Heibai\\bk_main.jpg", .tabShift = 74, .tabs = {{9, "menu_Heibai\\btn_10", M::OnTab_Heibai_10, 49, 30, 66}}},
    // The slide master's tab first, the drawing tools' format tab past the main tabs, under its caption.
    {.mainBar = "menu_Art\\bk_main_master.jpg", .tabShift = 83,
     .tabs = {{9, "menu_Muban\\btn_10", M::OnTab_Muban_10, 49, 30, 76}, {10, "menu_Art\\btn_10", M::OnMasterDrawingTab, 522}}},
    // The grayscale view names its own tab; its band is the black-and-white view's (the same settings of the
    // selected objects and the way back to the colour view), so the tab opens that panel.
    {.mainBar = "menu_Huidu\\bk_main.jpg", .tabShift = 48, .tabs = {{9, "menu_Huidu\\btn_10", M::OnTab_Heibai_10, 49, 30, 40}}},
    // Context 17, the notes master's view while an object of its page is selected (its slide image): the notes
    // master's tab first, the drawing tools' format tab past the four main tabs it keeps, under its caption.
    {.mainBar = "menu_Art\\bk_main_notes.jpg", .tabShift = 74, .withoutTabs345 = true,
     .tabs = {{9, "menu_Mubanbz\\btn_10", M::OnTab_MubanBz_10, 49, 30, 66}, {10, "menu_Art\\btn_10", M::OnMasterDrawingTab, 353}}},
};

// Where the caption over a context's tool tabs stands on its main bar: from the first tool tab's left to the
// last one's right, over the tab row and the title bar above it; empty for a context without tool tabs (the
// views' tabs replace the main tabs and carry no caption).
QRect toolCaptionOf(const ContextHead& head)
{
    QRect span;
    for (const ContextTab& tab : head.tabs)
        if (tab.stem && tab.x > 49)
            span |= QRect(tab.x, 0, tab.width, ribbon::kBodyEdgeRow);
    return span;
}

const ContextHead& headOf(int context)
{
    return context >= 0 && context < int(std::size(kContexts)) ? kContexts[context] : kContexts[0];
}

const Callback kTabClicks[9] = {M::OnTab_01, M::OnTab_02, M::OnTab_03, M::OnTab_04, M::OnTab_05,
                                M::OnTab_06, M::OnTab_07, M::OnOfficeButton, M::OnQuickAccessArrow};

// Title-bar buttons: fixed places on the main bar, whatever the ribbon's origin.
const CPoint kTitleBar[CMenu_PPT07Main::kBarButtons] = {{51, 3}, {73, 3}, {105, 3}, {949, 0}, {974, 0}, {999, 0}, {1001, 30}};

}  // namespace ppt07

}  // namespace

CMenu_PPT07Main::CMenu_PPT07Main(CBkDialog* pParent, int x, int y, int nContext)
    : RibbonEngine(Tables(), {m_pPanels, m_pItems, m_pTabButtons}, pParent, x, y, nContext)
{
    buildMainBar();
    buildTabRow();
    buildTitleBar();
    buildContextTabs();
}

CPoint CMenu_PPT07Main::TitleBarPlace(int j)
{
    return j >= 0 && j < kBarButtons ? ppt07::kTitleBar[j] : CPoint(0, 0);
}

std::string CMenu_PPT07Main::MainBarPicture(int nContext)
{
    return ppt07::headOf(nContext).mainBar;
}

void CMenu_PPT07Main::buildMainBar()
{
    m_pMainBar = new CBkDialog(m_pParent);
    m_pMainBar->Create(CBkDialog::IDD_CHILD_PANEL, m_pParent);
    m_pMainBar->ShowWindow(SW_SHOW);
    const std::string bar = MainBarPicture(m_nContext);
    m_pMainBar->SetBackground(picture(bar), TRUE, TRUE);
    m_pMainBar->SetPictureStem(bar.substr(0, bar.rfind('.')));
    m_pMainBar->FitToBackground();
    m_pMainBar->SetWindowPos(static_cast<const CWnd*>(nullptr), m_nX, m_nY, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CMenu_PPT07Main::buildTabRow()
{
    const ppt07::ContextHead& head = ppt07::headOf(m_nContext);
    if (head.withoutTabRow)
        return;
    int runningX = m_nX + 49;
    for (int i = 0; i < 9; ++i) {
        if (head.withoutTabs345 && i >= 2 && i <= 4) {
            m_pTabButtons[i] = nullptr;
            continue;
        }
        const CPoint at = i < 7    ? CPoint(runningX + head.tabShift, m_nY + ribbon::kTabTop)
                          : i == 7 ? CPoint(ribbon::kProgramButtonAt.x(), ribbon::kProgramButtonAt.y())
                                   : CPoint(139, 3);
        const std::string stem = ribbon::numbered("menu_PPT07main\\btn", i + 1);
        m_pTabButtons[i] = makeButton(m_pMainBar, at.x, at.y, stem + "_ro.jpg", stem + "_out.jpg", OnItemClick);
        if (i == 7)
            setHeldLook(m_pTabButtons[i], stem + "_in.jpg");
        if (i < 7)
            runningX += m_pTabButtons[i]->m_sizeIn.cx + 4;
    }
    m_nCurTab = 2;
    for (int i = 0; i < 9; ++i)
        if (m_pTabButtons[i])
            m_pTabButtons[i]->m_pfnOnClick = ppt07::kTabClicks[i];
}

void CMenu_PPT07Main::buildTitleBar()
{
    for (int j = 0; j < kBarButtons; ++j)
        m_pBarButtons[j] = makeButton(m_pMainBar, ppt07::kTitleBar[j].x, ppt07::kTitleBar[j].y,
                                      ribbon::numbered("menu_PPT07main\\btn_bar", j + 1) + "_ro.jpg",
                                      ribbon::numbered("menu_PPT07main\\btn_bar", j + 1) + "_out.jpg", OnItemClick);
}

void CMenu_PPT07Main::buildContextTabs()
{
    const ppt07::ContextHead& head = ppt07::headOf(m_nContext);
    for (const ppt07::ContextTab& tab : head.tabs) {
        if (!tab.stem)
            continue;
        m_pTabButtons[tab.index] = makeButton(m_pMainBar, m_nX + tab.x, m_nY + tab.y, std::string(tab.stem) + "_ro.jpg",
                                              std::string(tab.stem) + "_out.jpg", tab.click);
    }
    if (head.withoutTabRow)
        m_nCurTab = 1;
}

// A context's own tab button keeps its pictures in its own folder, whatever its number: print preview's
// single tab is tab 1.
std::string CMenu_PPT07Main::ownTabStem(int n) const
{
    for (const ppt07::ContextTab& tab : ppt07::headOf(m_nContext).tabs)
        if (tab.stem && tab.index == n - 1)
            return tab.stem;
    return {};
}

std::vector<ribbon::PictureSpec> CMenu_PPT07Main::Pictures()
{
    std::vector<ribbon::PictureSpec> pictures;
    std::set<std::string> named;
    // A main bar's button: its looks drawn over the bar beneath it, from the first bar that lays it.
    auto looks = [&](const std::string& stem, QSize size, const std::string& caption, const char* bar, QPoint at) {
        if (!named.insert(stem).second)
            return;
        for (const char* look : {"_ro.jpg", "_out.jpg", "_in.jpg"})
            pictures.push_back({.name = stem + look, .size = size, .caption = caption, .bar = bar, .onBar = at});
    };
    for (const ppt07::ContextHead& head : ppt07::kContexts)
        if (std::none_of(pictures.begin(), pictures.end(), [&](const auto& p) { return p.name == head.mainBar; }))
            pictures.push_back({.name = head.mainBar, .size = QSize(1024, 56), .caption = "", .launcher = false,
                                .toolCaption = ppt07::toolCaptionOf(head)});
    for (const ppt07::ContextHead& head : ppt07::kContexts)
        for (const ppt07::ContextTab& tab : head.tabs)
            if (tab.stem)
                looks(tab.stem, QSize(tab.width, ribbon::kTabHeight), "tools", head.mainBar, QPoint(tab.x, tab.y));
    // Each main tab as wide as its name: the fifth names the slide show in five characters.
    constexpr int kTabWidths[7] = {40, 40, 40, 40, 68, 40, 40};
    const char* documentBar = ppt07::kContexts[0].mainBar;
    for (int tab = 1, x = 49; tab <= 7; x += kTabWidths[tab - 1] + 4, ++tab)
        looks(ribbon::numbered("menu_PPT07main\\btn", tab), QSize(kTabWidths[tab - 1], ribbon::kTabHeight), std::to_string(tab),
              documentBar, QPoint(x, ribbon::kTabTop));
    looks("menu_PPT07main\\btn_08", ribbon::kProgramButtonSize, "Office", documentBar, ribbon::kProgramButtonAt);
    looks("menu_PPT07main\\btn_09", QSize(14, 18), "v", documentBar, QPoint(139, 3));
    // Selecting tab 9 in a context with tool tabs gives the quick-access arrow that folder's pictures.
    for (const ppt07::ContextHead& head : ppt07::kContexts)
        if (head.tabs[0].stem && !head.withoutTabRow) {
            const std::string stem = head.tabs[0].stem;
            looks(stem.substr(0, stem.find('\\')) + "\\btn_09", QSize(14, 18), "v", head.mainBar, QPoint(139, 3));
        }
    const QSize barSizes[kBarButtons] = {{20, 20}, {20, 20}, {20, 20}, {24, 20}, {24, 20}, {24, 20}, {20, 20}};
    for (int j = 0; j < kBarButtons; ++j)
        looks(ribbon::numbered("menu_PPT07main\\btn_bar", j + 1), barSizes[j], std::to_string(j + 1), documentBar,
              QPoint(ppt07::kTitleBar[j].x, ppt07::kTitleBar[j].y));
    for (ribbon::PictureSpec& picture : ribbon::panelPictures(Tables().model(), PictureSharingRibbons()))
        pictures.push_back(std::move(picture));
    return pictures;
}

void CMenu_PPT07Main::SelectTab(int n)
{
    selectTab(n);
}

int CMenu_PPT07Main::OnMasterDrawingTab(CButtonST*)
{
    if (CMenu_PPT07Main* ribbon = current()) {
        ribbon->tabClick(kTab_Art_10);
        ribbon->selectTab(11);
    }
    return 0;
}

int CMenu_PPT07Main::OnSubmenuItemHover(CButtonST*)
{
    // Resting on another item of the sub-menu closes the level-4 menu.
    if (CMenu_PPT07Main* ribbon = current())
        if (CBkDialog* level4 = ribbon->m_pPanels[34])
            level4->ShowWindow(SW_HIDE);
    return 0;
}

#define RIBBON_CLASS CMenu_PPT07Main
#define RIBBON_ROWS "Ppt07Tables.inc"
#define RIBBON_GETTER g_pfnGetMenu_PPT07Main
#include "RibbonClassDefinitions.inc"

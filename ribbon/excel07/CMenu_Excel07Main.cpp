/*
 * Builds the fixed top of a ribbon head, namely the bar, the tab row, one context's tool tabs and
 * the bar buttons, and lists the pictures these need. The constructor hands the tables and slot
 * arrays to the engine, then builds the bar before everything else, because each button is created
 * as its child. Pictures() works without a head and takes the button places from the same
 * constants as the builders, so a change to a place reaches both. Its tab positions are the
 * exception, being computed again there.
 */
#include "CMenu_Excel07Main.h"
#include "PictureSharing.h"

#include "BkDialog.h"
#include "ButtonST.h"
#include "RibbonChrome.h"

#include <cstdio>
#include <set>
#include <string>

CMenu_Excel07Main* (*g_pfnGetMenu_Excel07Main)() = nullptr;

namespace {
namespace excel07 {

using ribbon::Callback;
using M = CMenu_Excel07Main;

// A context tab: its number, picture stem (followed by "_ro.jpg", "_out.jpg", "_in.jpg") and click callback.
struct ContextTab {
    // Counted from 1, while the button arrays count from 0: tool tab 10 is kept at index 9.
    short tab { 0 };
    const char* stem { nullptr };
    Callback click { nullptr };
};

// The tool tabs of contexts 1 to 7; context 0 has none.
const ContextTab kContextTabs[8][3] = {
    {},
    {{10, "menu_image\\btn_10", M::OnTab_Image_10}},
    {{10, "menu_tubiao\\btn_10", M::OnTab_Tubiao_10}, {11, "menu_tubiao\\btn_11", M::OnTab_Tubiao_11},
     {12, "menu_tubiao\\btn_12", M::OnTab_Tubiao_12}},
    {{10, "menu_ymyj\\btn_10", M::OnTab_Ymyj_10}},
    {{10, "menu_Table\\btn_10", M::OnTab_Table_10}},
    {{10, "menu_Art\\btn_10", M::OnTab_Art_10}},
    {{10, "menu_Smart\\btn_10", M::OnTab_Smart_10}, {11, "menu_Smart\\btn_11", M::OnTab_Smart_11}},
    {{10, "menu_Sjtsb\\btn_10", M::OnTab_Sjtsb_10}, {11, "menu_Sjtsb\\btn_11", M::OnTab_Sjtsb_11}},
};
// Tabs 10, 11 and 12 stand at these x from the head's origin, on the tab row.
constexpr int kContextTabX[3] = {439, 491, 543};
constexpr int kTabRowY = 30;

// In the order of m_pTabButtons: the seven tabs, then the Office button at index 7 and the
// quick-access arrow at index 8.
const Callback kTabClicks[9] = {M::OnTab_01, M::OnTab_02, M::OnTab_03, M::OnTab_04, M::OnTab_05,
                                M::OnTab_06, M::OnTab_07, M::OnOfficeButton, M::OnQuickAccessArrow};

// Bar buttons: fixed places on the main bar, whatever the head's origin.
const CPoint kBarPlaces[CMenu_Excel07Main::kBarButtons] = {{51, 3},    {73, 3},   {105, 3}, {949, 0}, {974, 0},
                                                            {999, 0},   {1001, 30}, {979, 30}, {957, 30}, {935, 30}};

std::span<const ContextTab> contextTabs(int context)
{
    // The empty span makes the loops over a context's tabs do nothing, so a plain head needs no
    // case of its own.
    if (context < 1 || context > 7)
        return {};
    const auto& tabs = kContextTabs[context];
    std::size_t n = 0;
    // Shorter rows are filled up with null stems, so counting ends at the first one: context 1
    // gives 1, context 6 gives 2. Context 2 fills its row and ends by the size test, which must
    // come first.
    while (n < std::size(tabs) && tabs[n].stem)
        ++n;
    return {tabs, n};
}

}  // namespace excel07

}  // namespace

CMenu_Excel07Main::CMenu_Excel07Main(CBkDialog* pParent, int x, int y, int nContext)
    : RibbonEngine(Tables(), {m_pPanels, m_pItems, m_pTabButtons}, pParent, x, y, nContext)
{
    buildMainBar();
    buildTabRow();
    buildContextTabs();
    buildBarButtons();
}

void CMenu_Excel07Main::buildMainBar()
{
    m_pMainBar = new CBkDialog(m_pParent);
    m_pMainBar->Create(CBkDialog::IDD_CHILD_PANEL, m_pParent);
    m_pMainBar->ShowWindow(SW_SHOW);
    m_pMainBar->SetBackground(picture("menu_Excel07main\\bk_main.jpg"), TRUE, TRUE);
    m_pMainBar->FitToBackground();
    // SWP_NOSIZE makes the two zeros count for nothing, so this only moves the bar to the head's
    // origin and leaves its size alone.
    m_pMainBar->SetWindowPos(static_cast<const CWnd*>(nullptr), m_nX, m_nY, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CMenu_Excel07Main::buildTabRow()
{
    // Each tab starts where the previous picture ends plus 4 px. With the widths listed in
    // Pictures() and an origin of 0, the tabs stand at 49, 93, 137, 197, 241, 285 and 329.
    int runningX = m_nX + 49;
    for (int i = 0; i < 9; ++i) {
        const CPoint at = i < 7    ? CPoint(runningX, m_nY + excel07::kTabRowY)
                          : i == 7 ? CPoint(ribbon::kProgramButtonAt.x(), ribbon::kProgramButtonAt.y())
                                   : CPoint(148, 3);
        const std::string stem = ribbon::numbered("menu_Excel07main\\btn", i + 1);
        m_pTabButtons[i] = makeButton(m_pMainBar, at.x, at.y, stem + "_ro.jpg", stem + "_out.jpg", OnItemClick);
        // Only the Office button gets its "_in" picture as a held look.
        if (i == 7)
            setHeldLook(m_pTabButtons[i], stem + "_in.jpg");
        if (i < 7)
            runningX += m_pTabButtons[i]->m_sizeIn.cx + 4;
    }
    m_nCurTab = 2;
    // Replaces the OnItemClick every button was created with.
    for (int i = 0; i < 9; ++i)
        m_pTabButtons[i]->m_pfnOnClick = excel07::kTabClicks[i];
}

void CMenu_Excel07Main::buildContextTabs()
{
    for (const excel07::ContextTab& tab : excel07::contextTabs(m_nContext)) {
        // Tab 12 lands at index 11, the last of the kTabButtons slots; tabs the context lacks
        // leave their slots untouched.
        const int index = tab.tab - 1;
        m_pTabButtons[index] = makeButton(m_pMainBar, m_nX + excel07::kContextTabX[tab.tab - 10], m_nY + excel07::kTabRowY,
                                          std::string(tab.stem) + "_ro.jpg", std::string(tab.stem) + "_out.jpg", tab.click);
    }
}

void CMenu_Excel07Main::buildBarButtons()
{
    for (int j = 0; j < kBarButtons; ++j)
        m_pBarButtons[j] = makeButton(m_pMainBar, excel07::kBarPlaces[j].x, excel07::kBarPlaces[j].y,
                                      ribbon::numbered("menu_Excel07main\\btn_bar", j + 1) + "_ro.jpg",
                                      ribbon::numbered("menu_Excel07main\\btn_bar", j + 1) + "_out.jpg", OnItemClick);
}

std::vector<ribbon::PictureSpec> CMenu_Excel07Main::Pictures()
{
    std::vector<ribbon::PictureSpec> pictures;
    std::set<std::string> named;
    const char* bar = "menu_Excel07main\\bk_main.jpg";
    // A main bar's button: its looks drawn over the bar beneath it.
    auto looks = [&](const std::string& stem, QSize size, const std::string& caption, QPoint at) {
        // A stem met again adds nothing, so the size and place given first stand.
        if (!named.insert(stem).second)
            return;
        for (const char* look : {"_ro.jpg", "_out.jpg", "_in.jpg"})
            pictures.push_back({.name = stem + look, .size = size, .caption = caption, .bar = bar, .onBar = at});
    };
    pictures.push_back({bar, QSize(1024, 56), ""});
    // Each tab as wide as its name: the third names the page layout in four characters.
    constexpr int kTabWidths[7] = {40, 40, 56, 40, 40, 40, 40};
    // The step adds the width of the tab just placed before moving on: tab 3 at 137 is 56 wide,
    // which puts tab 4 at 197. The start of 49 and the gap of 4 must match buildTabRow, or a tab's
    // picture would show the wrong part of the bar beneath it.
    for (int tab = 1, x = 49; tab <= 7; x += kTabWidths[tab - 1] + 4, ++tab)
        looks(ribbon::numbered("menu_Excel07main\\btn", tab), QSize(kTabWidths[tab - 1], ribbon::kTabHeight),
              std::to_string(tab), QPoint(x, excel07::kTabRowY));
    looks("menu_Excel07main\\btn_08", ribbon::kProgramButtonSize, "Office", ribbon::kProgramButtonAt);
    looks("menu_Excel07main\\btn_09", QSize(14, 18), "v", QPoint(148, 3));
    // Covers every context, since the list is made for the class and not for one head.
    for (int context = 1; context <= 7; ++context)
        for (const excel07::ContextTab& tab : excel07::contextTabs(context))
            looks(tab.stem, QSize(48, ribbon::kTabHeight), "tools", QPoint(excel07::kContextTabX[tab.tab - 10], excel07::kTabRowY));
    const QSize barSizes[kBarButtons] = {{20, 20}, {20, 20}, {20, 20}, {24, 20}, {24, 20},
                                         {24, 20}, {20, 20}, {20, 20}, {20, 20}, {20, 20}};
    for (int j = 0; j < kBarButtons; ++j)
        looks(ribbon::numbered("menu_Excel07main\\btn_bar", j + 1), barSizes[j], std::to_string(j + 1),
              QPoint(excel07::kBarPlaces[j].x, excel07::kBarPlaces[j].y));
    // Sized over both ribbons in the shared list, because a picture they both name has a single
    // size.
    for (ribbon::PictureSpec& picture : ribbon::panelPictures(Tables().model(), PictureSharingRibbons()))
        pictures.push_back(std::move(picture));
    return pictures;
}

void CMenu_Excel07Main::SelectTab(int n)
{
    // The quick-access arrow is no tab: selecting 9 would give it a tool tab's look.
    if (n != 9)
        selectTab(n);
}

// The include below reads these three macros, so they must be defined ahead of it. The rows file
// has to be the one the class header names, so that the generated definitions match their
// declarations.
#define RIBBON_CLASS CMenu_Excel07Main
#define RIBBON_ROWS "Excel07Tables.inc"
#define RIBBON_GETTER g_pfnGetMenu_Excel07Main
#include "RibbonClassDefinitions.inc"

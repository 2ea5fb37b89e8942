// The window head: the main bar, tab row and title bar of each context, tab selection and its looks, the
// tab callbacks, the Office-button menu and the quick-access drop-down, and the callbacks' getter.
#include "RibbonFixture.h"

#include "CToolTipCtrl.h"

#include <set>

using namespace ribbontest;

TEST_F(RibbonTest, EachContextLaysItsTabRowTitleBarAndContextTabs)
{
    struct Case {
        int context;
        std::set<int> tabButtons;  // indexes that hold a button
        int curTab;
        std::vector<std::pair<int, int>> tabLefts;  // (index, x on the screen)
    };
    // Main tab buttons are 40 wide in the pictures, so the running x grows by 44; the fifth, 68 wide, by 72.
    const Case cases[] = {
        {0, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 2, {{0, 49}, {1, 93}, {4, 225}, {5, 297}, {6, 341}, {7, 2}, {8, 139}}},
        {1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 2, {{9, 439}}},
        {2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 2, {{9, 439}, {10, 491}, {11, 543}}},
        {4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 2, {{10, 491}}},
        {8, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 2, {{0, 49 + 83}, {9, 49}}},
        // Tabs 3 to 5 are left out without moving the running x: tab 6 takes tab 3's place.
        {9, {0, 1, 5, 6, 7, 8, 9}, 2, {{1, 93 + 74}, {5, 137 + 74}}},
        {10, {0, 1, 5, 6, 7, 8, 9}, 2, {{5, 137 + 74}}},
        {11, {0}, 1, {{0, 49}}},
        {12, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 2, {{9, 439}}},
        {13, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 2, {{9, 439}}},
        {14, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 2, {{0, 49 + 74}, {9, 49}}},
        // The slide master's view with the drawing tools: the view's tab first, the tool's format tab past the
        // main tabs.
        {15, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 2, {{0, 49 + 83}, {9, 49}, {10, 522}}},
        // The grayscale view: its own tab, as wide as the main tabs' two characters, before them.
        {16, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 2, {{0, 49 + 48}, {9, 49}}},
        // The notes master's view with the drawing tools: the view's tab first, the four main tabs it keeps, the
        // tool's format tab past them.
        {17, {0, 1, 5, 6, 7, 8, 9, 10}, 2, {{0, 49 + 74}, {9, 49}, {10, 353}}},
        // A context the table does not know builds the plain one.
        {18, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 2, {{0, 49}}},
    };
    for (const Case& c : cases) {
        CMenu_PPT07Main& menu = ribbon(c.context);
        for (int i = 0; i < CMenu_PPT07Main::kTabButtons; ++i)
            EXPECT_EQ(menu.m_pTabButtons[i] != nullptr, c.tabButtons.contains(i)) << "context " << c.context << " tab " << i;
        for (auto [index, x] : c.tabLefts)
            EXPECT_EQ(screenRect(menu.m_pTabButtons[index]).left, x) << "context " << c.context << " tab " << index;
        EXPECT_EQ(menu.m_nCurTab, c.curTab);
        for (CButtonST* bar : menu.m_pBarButtons)
            EXPECT_TRUE(shown(bar));
        EXPECT_EQ(screenRect(menu.m_pBarButtons[3]).TopLeft(), CPoint(949, 0));
        EXPECT_TRUE(shown(menu.m_pMainBar));
        EXPECT_TRUE(std::all_of(std::begin(menu.m_pPanels), std::end(menu.m_pPanels), [](CBkDialog* p) { return !p; }));
        EXPECT_FALSE(menu.m_bOpen);
    }
}

TEST_F(RibbonTest, TheContextTabsCarryTheirCallbacks)
{
    CMenu_PPT07Main& chart = ribbon(2);
    EXPECT_TRUE(chart.m_pTabButtons[9]->m_pfnOnClick == &CMenu_PPT07Main::OnTab_Tubiao_10);
    EXPECT_TRUE(chart.m_pTabButtons[11]->m_pfnOnClick == &CMenu_PPT07Main::OnTab_Tubiao_12);
    EXPECT_TRUE(chart.m_pTabButtons[0]->m_pfnOnClick == &CMenu_PPT07Main::OnTab_01);
    EXPECT_TRUE(chart.m_pTabButtons[7]->m_pfnOnClick == &CMenu_PPT07Main::OnOfficeButton);
    EXPECT_TRUE(chart.m_pBarButtons[0]->m_pfnOnClick == &CMenu_PPT07Main::OnItemClick);
    CMenu_PPT07Main& print = ribbon(11);
    EXPECT_TRUE(print.m_pTabButtons[0]->m_pfnOnClick == &CMenu_PPT07Main::OnTab_Print_10);
}

// A selected clip's options tab, and the black-and-white and grayscale views' own tabs (both open the band
// of the selected objects' grey settings).
TEST_F(RibbonTest, AContextsOwnTabShowsItsBandUnderTheTabRow)
{
    for (const auto& [context, slot] : {std::pair {12, 327}, std::pair {13, 328}, std::pair {14, 329}, std::pair {16, 329}}) {
        CMenu_PPT07Main& menu = ribbon(context);
        click(menu.m_pTabButtons[9]);
        ASSERT_NE(menu.m_pPanels[slot], nullptr) << "context " << context;
        EXPECT_TRUE(shown(menu.m_pPanels[slot]));
        EXPECT_EQ(screenRect(menu.m_pPanels[slot]).TopLeft(), CPoint(0, 56));
        EXPECT_EQ(menu.m_nCurTab, 10);
    }
}

TEST_F(RibbonTest, ClickingATabShowsItsPanelAndMovesTheSelectedLook)
{
    CMenu_PPT07Main& menu = ribbon();
    click(menu.m_pTabButtons[0]);
    ASSERT_NE(menu.m_pPanels[0], nullptr);
    EXPECT_TRUE(shown(menu.m_pPanels[0]));
    EXPECT_EQ(screenRect(menu.m_pPanels[0]).TopLeft(), CPoint(0, 56));
    EXPECT_EQ(menu.m_nCurTab, 1);
    EXPECT_EQ(restingColour(menu.m_pTabButtons[0]), kInColour);
    EXPECT_EQ(restingColour(menu.m_pTabButtons[1]), kOutColour);

    click(menu.m_pTabButtons[3]);
    EXPECT_FALSE(shown(menu.m_pPanels[0]));
    EXPECT_TRUE(shown(menu.m_pPanels[56]));
    EXPECT_EQ(screenRect(menu.m_pPanels[56]).TopLeft(), CPoint(0, 59));
    EXPECT_EQ(restingColour(menu.m_pTabButtons[0]), kOutColour);
    EXPECT_EQ(restingColour(menu.m_pTabButtons[3]), kInColour);

    // A second click leaves the panel shown.
    click(menu.m_pTabButtons[3]);
    EXPECT_TRUE(shown(menu.m_pPanels[56]));
    EXPECT_EQ(menu.m_nCurTab, 4);
}

TEST_F(RibbonTest, SelectTabWithoutAButtonOrFolderChangesNothing)
{
    struct Case {
        int context;
        int tab;
    };
    const Case cases[] = {{9, 3}, {10, 5}, {0, 10}, {1, 11}, {11, 2}, {18, 9}, {0, 0}, {0, 40}};
    for (const Case& c : cases) {
        CMenu_PPT07Main& menu = ribbon(c.context);
        const int before = menu.m_nCurTab;
        menu.SelectTab(c.tab);
        EXPECT_EQ(menu.m_nCurTab, before) << "context " << c.context << " tab " << c.tab;
    }
    // The current tab: not even the looks change.
    CMenu_PPT07Main& menu = ribbon();
    menu.SelectTab(2);
    EXPECT_EQ(restingColour(menu.m_pTabButtons[1]), kOutColour);
    // A context tab takes its pictures from the context's folder; the old tab gets its plain look back.
    CMenu_PPT07Main& picture = ribbon(1);
    picture.SelectTab(10);
    EXPECT_EQ(restingColour(picture.m_pTabButtons[9]), kInColour);
    picture.SelectTab(1);
    EXPECT_EQ(restingColour(picture.m_pTabButtons[9]), kOutColour);
    // Tab 9 is the quick-access arrow, which then shows the tool folder's picture.
    picture.SelectTab(9);
    EXPECT_EQ(restingColour(picture.m_pTabButtons[8]), kInColour);
    EXPECT_EQ(picture.m_pTabButtons[8]->m_sizeOut, CSize(14, 18));
}

// A question that shows a tab panel itself: the panel's tab is marked when the tab row marks none (a new
// ribbon's current tab 2 carries no selected look), and a row that marks a tab already is left alone.
TEST_F(RibbonTest, AShownTabPanelMarksItsTabWhenTheRowMarksNone)
{
    struct Case {
        int context;
        void (CMenu_PPT07Main::*builder)();
        int slot;
        int selected;  // the tab the question selects first
        int marked;
    };
    const Case cases[] = {
        {0, &CMenu_PPT07Main::BuildPanel_02, 40, 2, 2},        // Insert: tab 2 is current from construction
        {0, &CMenu_PPT07Main::BuildPanel_04, 56, 2, 4},        // another tab's panel under the current tab 2
        {8, &CMenu_PPT07Main::BuildPanel_Muban_10, 296, 2, 10},  // the master view's own tab
        {0, &CMenu_PPT07Main::BuildPanel_02, 40, 5, 5},        // a tab marked already stays
    };
    for (const Case& c : cases) {
        CMenu_PPT07Main& menu = ribbon(c.context);
        (menu.*c.builder)();
        menu.MarkTabOfShownPanel(c.slot);
        EXPECT_EQ(menu.MarkedTab(), 0) << "a hidden panel marks nothing (slot " << c.slot << ")";
        menu.m_pPanels[c.slot]->ShowWindow(SW_SHOW);
        menu.SelectTab(c.selected);
        menu.MarkTabOfShownPanel(c.slot);
        EXPECT_EQ(menu.MarkedTab(), c.marked) << "slot " << c.slot;
        EXPECT_EQ(menu.m_nCurTab, c.marked) << "slot " << c.slot;
        EXPECT_EQ(restingColour(menu.m_pTabButtons[c.marked - 1]), kInColour) << "slot " << c.slot;
    }
    // The quick-access arrow's look marks no tab: a tool tab's panel then marks its own.
    CMenu_PPT07Main& picture = ribbon(1);
    picture.BuildPanel_Image_10();
    picture.m_pPanels[76]->ShowWindow(SW_SHOW);
    picture.SelectTab(9);
    EXPECT_EQ(picture.MarkedTab(), 0);
    picture.MarkTabOfShownPanel(76);
    EXPECT_EQ(picture.MarkedTab(), 10);
    EXPECT_EQ(restingColour(picture.m_pTabButtons[9]), kInColour);
}

TEST_F(RibbonTest, TheOfficeButtonTogglesItsMenuOverTheTabPanel)
{
    CMenu_PPT07Main& menu = ribbon();
    click(menu.m_pTabButtons[0]);
    CButtonST* office = menu.m_pTabButtons[7];
    click(office);
    ASSERT_NE(menu.m_pPanels[69], nullptr);
    EXPECT_TRUE(shown(menu.m_pPanels[69]));
    EXPECT_TRUE(shown(menu.m_pPanels[0]));
    EXPECT_EQ(restingColour(office), kInColour);
    EXPECT_EQ(menu.m_nCurTab, 1);
    EXPECT_EQ(screenRect(menu.m_pPanels[69]).TopLeft(), CPoint(0, 25));

    click(office);
    EXPECT_FALSE(shown(menu.m_pPanels[69]));
    EXPECT_EQ(restingColour(office), kOutColour);
}

TEST_F(RibbonTest, EveryPathThatClosesTheOfficeMenuGivesItsButtonTheClosedLook)
{
    struct Case {
        const char* name;
        std::function<void(CMenu_PPT07Main&)> close;
    };
    const Case cases[] = {
        {"the arrow", [&](CMenu_PPT07Main& m) { click(m.m_pTabButtons[8]); }},
        {"a tab", [](CMenu_PPT07Main&) { CMenu_PPT07Main::OnTab_03(nullptr); }},
        {"a judge's close-all", [](CMenu_PPT07Main& m) { m.OnCloseAll(nullptr); }},
        {"close all levels", [](CMenu_PPT07Main&) { CMenu_PPT07Main::OnCloseAllLevels(nullptr); }},
    };
    for (const Case& c : cases) {
        CMenu_PPT07Main& menu = ribbon();
        click(menu.m_pTabButtons[7]);
        ASSERT_TRUE(shown(menu.m_pPanels[69])) << c.name;
        c.close(menu);
        EXPECT_FALSE(shown(menu.m_pPanels[69])) << c.name;
        EXPECT_EQ(restingColour(menu.m_pTabButtons[7]), kOutColour) << c.name;
        moveAway();
    }
}

TEST_F(RibbonTest, TheOfficeMenuOpensItsSubmenusOnHoverAndClosesByItsItems)
{
    CMenu_PPT07Main& menu = ribbon();
    click(menu.m_pTabButtons[0]);
    click(menu.m_pTabButtons[7]);
    hover(menu.m_pItems[1533]);  // item 4
    ASSERT_NE(menu.m_pPanels[70], nullptr);
    EXPECT_TRUE(shown(menu.m_pPanels[70]));
    EXPECT_EQ(screenRect(menu.m_pPanels[70]).TopLeft(), CPoint(136, 26));  // the menu's second column

    // Staying on the opener after its sub-menu opened keeps it open.
    const CPoint opener = m_ui.centreOf(*menu.m_pItems[1533]);
    m_ui.moveTo({opener.x + 3, opener.y});
    m_ui.advance(20);
    EXPECT_TRUE(shown(menu.m_pPanels[70]));

    hover(menu.m_pItems[1535]);  // item 6: the other sub-menu closes, its own opens at the same place
    EXPECT_FALSE(shown(menu.m_pPanels[70]));
    EXPECT_TRUE(shown(menu.m_pPanels[72]));
    EXPECT_EQ(screenRect(menu.m_pPanels[72]).TopLeft(), CPoint(136, 26));

    moveAway();
    hover(menu.m_pItems[1535]);  // resting on it again closes it
    EXPECT_FALSE(shown(menu.m_pPanels[72]));

    moveAway();
    hover(menu.m_pItems[1535]);
    ASSERT_TRUE(shown(menu.m_pPanels[72]));
    hover(menu.m_pItems[1530]);  // an ordinary item closes the open sub-menu
    EXPECT_FALSE(shown(menu.m_pPanels[72]));
    EXPECT_TRUE(shown(menu.m_pPanels[69]));

    click(menu.m_pItems[1530]);  // closes both menus, the tab panel stays
    EXPECT_FALSE(shown(menu.m_pPanels[69]));
    EXPECT_TRUE(shown(menu.m_pPanels[0]));

    click(menu.m_pTabButtons[7]);
    click(menu.m_pItems[1534]);  // item 5 hides every panel, the tab panel too
    EXPECT_FALSE(shown(menu.m_pPanels[69]));
    EXPECT_FALSE(shown(menu.m_pPanels[0]));
}

TEST_F(RibbonTest, TheQuickAccessArrowClosesTheOfficeMenuAndTogglesItsOwn)
{
    CMenu_PPT07Main& menu = ribbon();
    menu.BuildPanel_09();  // pre-built by a question: the first click opens it without a second build
    CBkDialog* prebuilt = menu.m_pPanels[75];
    click(menu.m_pTabButtons[7]);
    click(menu.m_pTabButtons[8]);
    EXPECT_FALSE(shown(menu.m_pPanels[69]));
    EXPECT_EQ(menu.m_pPanels[75], prebuilt);
    EXPECT_TRUE(shown(prebuilt));
    EXPECT_EQ(screenRect(prebuilt).TopLeft(), CPoint(139, 25));
    EXPECT_EQ(restingColour(menu.m_pTabButtons[8]), kInColour);
    click(menu.m_pItems[1572]);
    EXPECT_FALSE(shown(prebuilt));
    EXPECT_EQ(restingColour(menu.m_pTabButtons[8]), kOutColour);
}

TEST_F(RibbonTest, WithoutARibbonFromTheGetterEveryCallbackDoesNothing)
{
    CMenu_PPT07Main& menu = ribbon();
    menu.BuildPanel_01();
    menu.m_pPanels[0]->ShowWindow(SW_SHOW);
    menu.m_bOpen = TRUE;
    g_pfnGetMenu_PPT07Main = [] { return static_cast<CMenu_PPT07Main*>(nullptr); };
    for (ribbon::Callback callback : {&CMenu_PPT07Main::OnItemClick, &CMenu_PPT07Main::OnCloseAll,
                                      &CMenu_PPT07Main::OnCloseAllLevels, &CMenu_PPT07Main::OnOfficeButton,
                                      &CMenu_PPT07Main::OnTab_03, &CMenu_PPT07Main::OnOpenPanel_08_04})
        callback(nullptr);
    menu.HideTabPanelsExcept(nullptr);
    EXPECT_TRUE(shown(menu.m_pPanels[0]));
    EXPECT_TRUE(menu.m_bOpen);
    EXPECT_EQ(menu.m_pPanels[49], nullptr);
    EXPECT_EQ(menu.m_pPanels[69], nullptr);
}

TEST_F(RibbonTest, BuildingTwiceLeavesTheFirstPanelAndRepointsTheSlots)
{
    CMenu_PPT07Main& menu = ribbon();
    menu.BuildPanel_02();
    CBkDialog* first = menu.m_pPanels[40];
    CButtonST* firstItem = menu.m_pItems[901];
    first->ShowWindow(SW_SHOW);
    menu.BuildPanel_02();
    EXPECT_NE(menu.m_pPanels[40], first);
    EXPECT_NE(menu.m_pItems[901], firstItem);
    EXPECT_TRUE(shown(first));
    EXPECT_FALSE(shown(menu.m_pPanels[40]));
    // Hide lists reach the panel in the slot only.
    menu.HideTabPanelsExcept(nullptr);
    EXPECT_TRUE(shown(first));
}

namespace {

// A ribbon of three rows on the engine: two of them build into slot 1, and the open row names the second.
struct TwoBuilderRibbon : ribbon::RibbonEngine {
    static const ribbon::RibbonTables& tables()
    {
        using namespace ribbon;
        static const PanelRow panels[] = {
            {.key = "T_10", .slot = 0, .firstItem = 0, .templateId = 129,
             .layout = {{.yStep = 20, .count = 2}}, .openers = {{.item = 2, .tip = "Second item"}}},
            {.key = "T_10_01", .slot = 1, .firstItem = 2, .layout = {{.yStep = 20, .count = 3}}},
            {.key = "T_10_01_ForT_10_02", .slot = 1, .firstItem = 2, .layout = {{.count = 1}}},
        };
        static const OpenRow opens[] = {
            {.key = "first", .target = 1, .keep1 = 0, .keep2 = kTarget, .keep3 = kNone, .show = {0}},
            {.key = "second", .target = 1, .keep1 = 0, .keep2 = kTarget, .keep3 = kNone, .show = {0},
             .builder = "T_10_01_ForT_10_02"},
        };
        static const RibbonModel model {.panels = panels, .opens = opens, .tabs = {}, .mainFolder = "menu_PPT07main",
                                        .tabFolders = {}, .menuButtons = {},
                                        .itemClick = CMenu_PPT07Main::OnItemClick};
        static const RibbonTables derived(model);
        return derived;
    }
    explicit TwoBuilderRibbon(CBkDialog* frame) : RibbonEngine(tables(), {panels, items, tabs}, frame, 0, 0, 0) {}
    using RibbonEngine::buildPanel;
    using RibbonEngine::openPanel;
    CBkDialog* panels[2] {};
    CButtonST* items[5] {};
    CButtonST* tabs[1] {};
};

}  // namespace

TEST_F(RibbonTest, AnOpenRowBuildsItsTargetWithTheBuilderItNamesAndItemsCarryTheirTips)
{
    EXPECT_EQ(TwoBuilderRibbon::tables().openBuilder(0), 1);
    EXPECT_EQ(TwoBuilderRibbon::tables().openBuilder(1), 2);
    for (int open : {0, 1}) {
        newQuestion();
        auto* engine = new TwoBuilderRibbon(m_frame);
        engine->buildPanel(0);
        EXPECT_EQ(engine->items[0]->ToolTip(), nullptr);
        ASSERT_NE(engine->items[1]->ToolTip(), nullptr);
        EXPECT_TRUE(engine->items[1]->ToolTip()->isActive());
        engine->openPanel(open);
        ASSERT_NE(engine->panels[1], nullptr);
        EXPECT_EQ(int(engine->panels[1]->m_arChildren.size()), open == 0 ? 3 : 1);
        EXPECT_TRUE(shown(engine->panels[1]));
    }
}

// The spreadsheet head driven by real clicks and hovers: its tab row in each context, tab selection and
// its looks, the tab panels, drop-downs and hover sub-menus, the Office and quick-access menus with their
// buttons' looks, the slots the questions judge, and the callbacks' getter.
#include "ExcelFixture.h"

#include <set>

using namespace ribbontest;

namespace {

using M = CMenu_Excel07Main;

}  // namespace

TEST_F(ExcelTest, EachContextLaysItsTabRowBarButtonsAndToolTabs)
{
    struct Case {
        int context;
        std::vector<std::pair<int, ribbon::Callback>> toolTabs;  // index, click
    };
    const Case cases[] = {
        {0, {}},
        {1, {{9, M::OnTab_Image_10}}},
        {2, {{9, M::OnTab_Tubiao_10}, {10, M::OnTab_Tubiao_11}, {11, M::OnTab_Tubiao_12}}},
        {3, {{9, M::OnTab_Ymyj_10}}},
        {4, {{9, M::OnTab_Table_10}}},
        {5, {{9, M::OnTab_Art_10}}},
        {6, {{9, M::OnTab_Smart_10}, {10, M::OnTab_Smart_11}}},
        {7, {{9, M::OnTab_Sjtsb_10}, {10, M::OnTab_Sjtsb_11}}},
        {8, {}},
        {-1, {}},
    };
    const ribbon::Callback mainClicks[9] = {M::OnTab_01, M::OnTab_02, M::OnTab_03, M::OnTab_04, M::OnTab_05,
                                            M::OnTab_06, M::OnTab_07, M::OnOfficeButton, M::OnQuickAccessArrow};
    const CPoint barPlaces[10] = {{51, 3}, {73, 3}, {105, 3}, {949, 0}, {974, 0}, {999, 0}, {1001, 30}, {979, 30}, {957, 30}, {935, 30}};
    for (const Case& c : cases) {
        CMenu_Excel07Main& h = head(c.context);
        // Main tab buttons are 40 wide in the pictures, so the running x grows by 44; the third, 56 wide, by 60.
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(screenRect(h.m_pTabButtons[i]).TopLeft(), CPoint(49 + 44 * i + (i > 2 ? 16 : 0), 30)) << "context " << c.context;
        EXPECT_EQ(screenRect(h.m_pTabButtons[7]).TopLeft(), CPoint(2, 0));
        EXPECT_EQ(screenRect(h.m_pTabButtons[8]).TopLeft(), CPoint(148, 3));
        for (int i = 0; i < 9; ++i)
            EXPECT_TRUE(h.m_pTabButtons[i]->m_pfnOnClick == mainClicks[i]) << "context " << c.context << " tab " << i;
        std::set<int> tools;
        for (auto [index, callback] : c.toolTabs) {
            tools.insert(index);
            ASSERT_NE(h.m_pTabButtons[index], nullptr) << "context " << c.context << " tab " << index;
            EXPECT_TRUE(h.m_pTabButtons[index]->m_pfnOnClick == callback) << "context " << c.context;
            EXPECT_EQ(screenRect(h.m_pTabButtons[index]).TopLeft(), CPoint(439 + 52 * (index - 9), 30));
        }
        for (int index = 9; index < 12; ++index)
            EXPECT_EQ(h.m_pTabButtons[index] != nullptr, tools.contains(index)) << "context " << c.context;
        for (int j = 0; j < 10; ++j) {
            EXPECT_EQ(screenRect(h.m_pBarButtons[j]).TopLeft(), barPlaces[j]) << "bar button " << j + 1;
            EXPECT_TRUE(h.m_pBarButtons[j]->m_pfnOnClick == &M::OnItemClick);
        }
        EXPECT_TRUE(shown(h.m_pMainBar));
        EXPECT_EQ(h.m_nCurTab, 2);
        EXPECT_FALSE(h.m_bOpen);
        EXPECT_TRUE(std::all_of(std::begin(h.m_pPanels), std::end(h.m_pPanels), [](CBkDialog* p) { return !p; }));
    }
}

TEST_F(ExcelTest, SelectTabMovesTheSelectedLookAndLeavesTabsWithoutButtonOrFolderAlone)
{
    CMenu_Excel07Main& plain = head();
    plain.SelectTab(2);
    EXPECT_EQ(restingColour(plain.m_pTabButtons[1]), kOutColour);
    plain.SelectTab(4);
    EXPECT_EQ(plain.m_nCurTab, 4);
    EXPECT_EQ(restingColour(plain.m_pTabButtons[1]), kOutColour);
    EXPECT_EQ(restingColour(plain.m_pTabButtons[3]), kInColour);
    for (int n : {9, 10, 11, 12, 13, 0, -3}) {
        plain.SelectTab(n);
        EXPECT_EQ(plain.m_nCurTab, 4) << "tab " << n;
        EXPECT_EQ(restingColour(plain.m_pTabButtons[8]), kOutColour) << "tab " << n;
    }
    plain.SelectTab(2);
    EXPECT_EQ(restingColour(plain.m_pTabButtons[1]), kInColour);
    EXPECT_EQ(restingColour(plain.m_pTabButtons[3]), kOutColour);

    CMenu_Excel07Main& chart = head(2);
    chart.SelectTab(11);
    EXPECT_EQ(chart.m_nCurTab, 11);
    EXPECT_EQ(restingColour(chart.m_pTabButtons[10]), kInColour);
    chart.SelectTab(12);
    EXPECT_EQ(restingColour(chart.m_pTabButtons[10]), kOutColour);
    EXPECT_EQ(restingColour(chart.m_pTabButtons[11]), kInColour);
    chart.SelectTab(9);
    EXPECT_EQ(chart.m_nCurTab, 12);
}

// What questions 3248 and 3249 do on their second frame.
TEST_F(ExcelTest, TheQuestionsBuildTab2AndJudgeItems15And20)
{
    struct Case {
        int slot;
        int item;
        CPoint place;
        unsigned id;
    };
    for (const Case& c : {Case {681, 15, {619, 5}, 1016}, Case {686, 20, {840, 5}, 1021}}) {
        CMenu_Excel07Main& h = head();
        h.BuildPanel_02();
        CBkDialog* panel = h.m_pPanels[35];
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(shown(panel));
        ASSERT_EQ(panel->m_arChildren.size(), 28u);
        // Items 1 to 28 in slots 667 to 694, ids 1002 to 1029, at the places the questions' description gives.
        const short xs[28] = {6,   57,  110, 152, 194, 236, 303, 345, 387, 429, 471, 513, 555, 595,
                              619, 672, 714, 756, 798, 840, 882, 935, 957, 979, 935, 957, 979, 935};
        for (int k = 0; k < 28; ++k) {
            CButtonST* item = h.m_pItems[667 + k];
            EXPECT_EQ(panel->m_arChildren[std::size_t(k)], item);
            const short y = k == 13 ? 84 : k < 24 ? 5 : k < 27 ? 27 : 49;
            EXPECT_EQ(screenRect(item).TopLeft(), CPoint(xs[k], 56 + y)) << "item " << k + 1;
            EXPECT_EQ(item->GetDlgCtrlID(), 1002 + k);
        }
        CButtonST* judged = h.m_pItems[c.slot];
        EXPECT_EQ(judged, panel->m_arChildren[std::size_t(c.item - 1)]);
        EXPECT_EQ(screenRect(judged).TopLeft(), CPoint(c.place.x, 56 + c.place.y));
        EXPECT_EQ(unsigned(judged->GetDlgCtrlID()), c.id);
        EXPECT_TRUE(judged->m_pfnOnClick == &M::OnItemClick);
        panel->ShowWindow(SW_SHOW);
        h.SelectTab(2);

        // The default click closes an open drop-down; the panel stays.
        click(h.m_pItems[671]);  // item 5: bk_02_05
        ASSERT_TRUE(shown(h.m_pPanels[37]));
        click(judged);
        EXPECT_FALSE(shown(h.m_pPanels[37]));
        EXPECT_TRUE(shown(panel));

        static int judgements = 0;
        judgements = 0;
        judged->m_pfnOnClick = [](CButtonST*) {
            CMenu_Excel07Main* own = g_pfnGetMenu_Excel07Main();
            own->m_bOpen = FALSE;
            CMenu_Excel07Main::OnCloseAll(nullptr);
            ++judgements;
            return 0;
        };
        click(h.m_pItems[671]);
        click(judged);
        EXPECT_EQ(judgements, 1);
        EXPECT_FALSE(shown(h.m_pPanels[37]));
        EXPECT_TRUE(shown(panel));
        // Tab 2's button is the questions' too.
        EXPECT_TRUE(h.m_pTabButtons[1]->m_pfnOnClick == &M::OnTab_02);
    }
}

TEST_F(ExcelTest, TabsBuildTheirPanelOnceAndShowOnlyIt)
{
    CMenu_Excel07Main& h = head();
    click(h.m_pTabButtons[3]);
    CBkDialog* tab4 = h.m_pPanels[66];
    ASSERT_TRUE(shown(tab4));
    EXPECT_EQ(screenRect(tab4).TopLeft(), CPoint(0, 56));
    EXPECT_EQ(h.m_nCurTab, 4);
    EXPECT_EQ(restingColour(h.m_pTabButtons[3]), kInColour);
    EXPECT_EQ(h.m_pItems[1171], tab4->m_arChildren.front());
    click(h.m_pItems[1171 + 21]);  // item 22: bk_04_22
    ASSERT_TRUE(shown(h.m_pPanels[84]));
    click(h.m_pTabButtons[3]);  // a second click keeps the panel and closes the drop-down
    EXPECT_EQ(h.m_pPanels[66], tab4);
    EXPECT_TRUE(shown(tab4));
    EXPECT_FALSE(shown(h.m_pPanels[84]));
    click(h.m_pTabButtons[6]);
    EXPECT_FALSE(shown(tab4));
    EXPECT_TRUE(shown(h.m_pPanels[95]));
    EXPECT_EQ(restingColour(h.m_pTabButtons[3]), kOutColour);
    EXPECT_EQ(h.m_nCurTab, 7);
}

TEST_F(ExcelTest, AnOpenerTogglesItsDropDownAndAnotherOpenerTakesOver)
{
    CMenu_Excel07Main& h = head();
    click(h.m_pTabButtons[2]);
    CButtonST* item27 = h.m_pItems[1004 + 26];
    click(item27);
    CBkDialog* dropDown = h.m_pPanels[64];
    ASSERT_TRUE(shown(dropDown));
    EXPECT_EQ(screenRect(dropDown).TopLeft(), CPoint(830, 105));
    EXPECT_EQ(dropDown->m_arChildren.size(), 3u);
    click(item27);
    EXPECT_FALSE(shown(dropDown));
    click(h.m_pItems[1004 + 25]);  // item 26
    click(item27);
    click(h.m_pItems[1004 + 27]);  // item 28
    EXPECT_FALSE(shown(h.m_pPanels[63]));
    EXPECT_FALSE(shown(dropDown));
    EXPECT_TRUE(shown(h.m_pPanels[65]));
    // An ordinary item of the drop-down closes it; the tab panel stays.
    click(h.m_pItems[1166]);
    EXPECT_FALSE(shown(h.m_pPanels[65]));
    EXPECT_TRUE(shown(h.m_pPanels[49]));
}

TEST_F(ExcelTest, HoverSubmenusOpenOneAtATimeAndCloseWithAnItemClick)
{
    CMenu_Excel07Main& h = head();
    click(h.m_pTabButtons[3]);
    click(h.m_pItems[1171 + 9]);  // item 10: bk_04_10
    ASSERT_TRUE(shown(h.m_pPanels[75]));
    for (int k = 1; k <= 4; ++k) {
        hover(h.m_pItems[1319 + k - 1]);
        for (int other = 1; other <= 4; ++other)
            EXPECT_EQ(shown(h.m_pPanels[75 + other]), other == k) << "resting on item " << k;
        EXPECT_EQ(screenRect(h.m_pPanels[75 + k]).TopLeft().x, 410);
    }
    click(h.m_pItems[1322]);  // a click on an opener does nothing
    EXPECT_TRUE(shown(h.m_pPanels[79]));
    EXPECT_TRUE(shown(h.m_pPanels[75]));
    click(h.m_pItems[1371]);  // an item of the sub-menu
    EXPECT_FALSE(shown(h.m_pPanels[79]));
    EXPECT_FALSE(shown(h.m_pPanels[75]));
    EXPECT_TRUE(shown(h.m_pPanels[66]));

    // Resting on an ordinary item of a holder drop-down closes the open sub-menu.
    click(h.m_pTabButtons[0]);
    click(h.m_pItems[32]);  // item 33: bk_01_33
    hover(h.m_pItems[375]);  // its item 1
    ASSERT_TRUE(shown(h.m_pPanels[17]));
    moveAway();
    hover(h.m_pItems[375]);  // resting again keeps it open
    EXPECT_TRUE(shown(h.m_pPanels[17]));
    hover(h.m_pItems[375 + 5]);  // item 6
    EXPECT_FALSE(shown(h.m_pPanels[17]));
    EXPECT_TRUE(shown(h.m_pPanels[16]));
}

TEST_F(ExcelTest, TheOfficeMenuTogglesWithItsButtonsLook)
{
    CMenu_Excel07Main& h = head();
    click(h.m_pTabButtons[1]);
    CButtonST* office = h.m_pTabButtons[7];
    click(office);
    CBkDialog* menu = h.m_pPanels[99];
    ASSERT_TRUE(shown(menu));
    EXPECT_EQ(screenRect(menu).TopLeft(), CPoint(0, 25));
    EXPECT_EQ(restingColour(office), kInColour);
    EXPECT_TRUE(shown(h.m_pPanels[35]));
    click(office);
    EXPECT_FALSE(shown(menu));
    EXPECT_EQ(restingColour(office), kOutColour);

    // Items 4 to 8 open their sub-menus in one place while the pointer rests on them.
    click(office);
    hover(h.m_pItems[1508 + 3]);
    ASSERT_TRUE(shown(h.m_pPanels[100]));
    EXPECT_EQ(screenRect(h.m_pPanels[100]).TopLeft(), CPoint(136, 26));  // the menu's second column
    hover(h.m_pItems[1508 + 5]);
    EXPECT_FALSE(shown(h.m_pPanels[100]));
    EXPECT_TRUE(shown(h.m_pPanels[102]));
    hover(h.m_pItems[1508 + 2]);  // item 3 closes the sub-menu
    EXPECT_FALSE(shown(h.m_pPanels[102]));
    click(h.m_pItems[1508 + 6]);  // a click on item 7 changes nothing
    EXPECT_TRUE(shown(menu));
    hover(h.m_pItems[1508 + 5]);
    click(h.m_pItems[1534]);  // an item of the sub-menu closes it and the menu
    EXPECT_FALSE(shown(h.m_pPanels[102]));
    EXPECT_FALSE(shown(menu));
    EXPECT_TRUE(shown(h.m_pPanels[35]));
    // The menu closed by another path: the button looks closed again and opens it with the next click.
    EXPECT_EQ(restingColour(office), kOutColour);
    click(office);
    EXPECT_TRUE(shown(menu));

    // Item 5 closes every panel, the tab panel too.
    moveAway();
    click(h.m_pItems[1508 + 4]);
    EXPECT_FALSE(shown(menu));
    EXPECT_FALSE(shown(h.m_pPanels[35]));
    EXPECT_EQ(restingColour(office), kOutColour);
}

TEST_F(ExcelTest, TheTwoMenusCloseEachOtherAndTheirButtonsLookClosed)
{
    CMenu_Excel07Main& h = head();
    click(h.m_pTabButtons[7]);
    click(h.m_pTabButtons[8]);
    EXPECT_FALSE(shown(h.m_pPanels[99]));
    ASSERT_TRUE(shown(h.m_pPanels[105]));
    EXPECT_EQ(screenRect(h.m_pPanels[105]).TopLeft(), CPoint(148, 25));
    EXPECT_EQ(restingColour(h.m_pTabButtons[7]), kOutColour);
    EXPECT_EQ(restingColour(h.m_pTabButtons[8]), kInColour);
    // A tab closes the quick-access drop-down (one the drop-down does not cover).
    click(h.m_pTabButtons[1]);
    EXPECT_FALSE(shown(h.m_pPanels[105]));
    EXPECT_EQ(restingColour(h.m_pTabButtons[8]), kOutColour);
    click(h.m_pTabButtons[4]);
    // A question's close-all closes either menu and the drop-downs and leaves the tab panel.
    click(h.m_pTabButtons[8]);
    click(h.m_pItems[1403 + 3]);  // item 4 of tab 5: bk_05_04, which closes the menu
    EXPECT_FALSE(shown(h.m_pPanels[105]));
    click(h.m_pTabButtons[7]);
    h.m_bOpen = FALSE;
    CMenu_Excel07Main::OnCloseAll(nullptr);
    EXPECT_FALSE(shown(h.m_pPanels[99]));
    EXPECT_FALSE(shown(h.m_pPanels[86]));
    EXPECT_TRUE(shown(h.m_pPanels[85]));
    EXPECT_EQ(restingColour(h.m_pTabButtons[7]), kOutColour);
}

// Every tool tab takes the selected look as it shows its panel: a body under a tab that keeps another's look
// reads as that other tab's.
TEST_F(ExcelTest, ToolTabsSelectTheirTabAndCloseTheOtherPanels)
{
    struct Case {
        int context;
        int index;
        int curTab;  // after the click; tab 1 was selected before
    };
    for (const Case& c : {Case {1, 9, 10}, Case {2, 11, 12}, Case {3, 9, 10}, Case {4, 9, 10}, Case {7, 10, 11}}) {
        CMenu_Excel07Main& h = head(c.context);
        click(h.m_pTabButtons[0]);
        click(h.m_pItems[0]);  // item 1: bk_01_01
        ASSERT_TRUE(shown(h.m_pPanels[1]));
        click(h.m_pTabButtons[c.index]);
        EXPECT_EQ(h.m_nCurTab, c.curTab) << "context " << c.context;
        EXPECT_FALSE(shown(h.m_pPanels[0])) << "context " << c.context;
        EXPECT_FALSE(shown(h.m_pPanels[1])) << "context " << c.context;
        EXPECT_EQ(restingColour(h.m_pTabButtons[c.index]), kInColour) << "context " << c.context;
        EXPECT_TRUE(h.TabAndBodyAgree()) << "context " << c.context;
    }
}

TEST_F(ExcelTest, WithoutAHeadBehindTheGetterTheCallbacksDoNothing)
{
    CMenu_Excel07Main& h = head();
    click(h.m_pTabButtons[0]);
    g_pfnGetMenu_Excel07Main = nullptr;
    for (ribbon::Callback callback : CMenu_Excel07Main::TabCallbacks())
        EXPECT_EQ(callback(nullptr), 0);
    for (ribbon::Callback callback : CMenu_Excel07Main::OpenCallbacks())
        EXPECT_EQ(callback(nullptr), 0);
    for (ribbon::Callback callback : {M::OnItemClick, M::OnItemHover, M::OnCloseAll, M::OnCloseAllLevels,
                                      M::OnCloseAllLevels2, M::OnOfficeButton, M::OnQuickAccessArrow})
        EXPECT_EQ(callback(nullptr), 0);
    h.HideTabPanelsExcept(nullptr);
    EXPECT_TRUE(shown(h.m_pPanels[0]));
    EXPECT_EQ(h.m_pPanels[1], nullptr);
    EXPECT_EQ(h.m_pPanels[99], nullptr);
    EXPECT_EQ(h.m_nCurTab, 1);
}

TEST_F(ExcelTest, SharedItemSlotsHoldThePanelBuiltLastAndBothPanelsKeepWorking)
{
    struct Case {
        void (CMenu_Excel07Main::*first)();
        void (CMenu_Excel07Main::*second)();
        int firstSlot, secondSlot;
        int slot;
        int itemOfSecond;  // the item of the second panel the slot holds, from 1
    };
    const Case cases[] = {
        {&M::BuildPanel_01_35, &M::BuildPanel_01_36, 24, 25, 535, 1},
        {&M::BuildPanel_01_36, &M::BuildPanel_01_35, 25, 24, 535, 49},
        {&M::BuildPanel_02_05, &M::BuildPanel_02_07, 37, 38, 852, 1},
        {&M::BuildPanel_02_07, &M::BuildPanel_02_05, 38, 37, 871, 175},
    };
    for (const Case& c : cases) {
        CMenu_Excel07Main& h = head();
        (h.*c.first)();
        (h.*c.second)();
        EXPECT_EQ(h.m_pItems[c.slot], h.m_pPanels[c.secondSlot]->m_arChildren[std::size_t(c.itemOfSecond - 1)]);
        // A button no slot reaches any more still closes its drop-down.
        CBkDialog* firstPanel = h.m_pPanels[c.firstSlot];
        firstPanel->ShowWindow(SW_SHOW);
        click(firstPanel->m_arChildren.back());
        EXPECT_FALSE(shown(firstPanel));
    }
    // The gallery of item 34 of tab 1 keeps its buttons to itself: the items of 01_35 keep their slots.
    CMenu_Excel07Main& h = head();
    h.BuildPanel_01_35();
    CButtonST* first35 = h.m_pItems[487];
    h.BuildPanel_01_34();
    EXPECT_EQ(h.m_pPanels[23]->m_arChildren.size(), 66u);
    EXPECT_EQ(h.m_pItems[487], first35);
    for (int slot = 436; slot < 487; ++slot)
        EXPECT_EQ(h.m_pItems[slot], nullptr) << slot;
}

// The spreadsheet head's colour drop-downs name the entry under their swatches, and their swatches, where the
// pointer rests, in the words of the label table.
TEST_F(ExcelTest, ColourDropDownsNameTheirEntriesWhereThePointerRests)
{
    const NamedEntry entries[] = {
        {"01_13", "Menu_Excel07Main\\btn_01_13_09", "其他颜色..."},
        {"01_14", "Menu_Excel07Main\\btn_01_14_09", "其他颜色..."},
        {"01_14", "Menu_Excel07Main\\btn_01_14_0306", "红色，强调文字颜色 2，淡色 80%"},
        {"01_38_09", "Menu_Excel07Main\\btn_01_38_09_09", "其他颜色..."},
    };
    expectNamedOnRest<CMenu_Excel07Main>(kSpreadsheetPanels, entries,
                                         [this](int context) -> CMenu_Excel07Main& { return head(context); });
}

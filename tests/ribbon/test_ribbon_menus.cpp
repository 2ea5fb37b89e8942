// The drop-downs, sub-menus, level-4 menu and views driven by real clicks and hovers: each kind of open
// callback, the tab callbacks of the views, the shared slot of the handout master and a rebuilt panel.
#include "RibbonFixture.h"

using namespace ribbontest;

TEST_F(RibbonTest, AnOpenerTogglesItsDropDownAndAnotherOpenerTakesOver)
{
    CMenu_PPT07Main& menu = ribbon();
    click(menu.m_pTabButtons[0]);
    click(menu.m_pItems[5]);  // item 6 of the Home tab
    ASSERT_TRUE(shown(menu.m_pPanels[2]));
    EXPECT_EQ(screenRect(menu.m_pPanels[2]).TopLeft(), CPoint(84, 137 - 13));  // raised to end on the stage
    click(menu.m_pItems[5]);
    EXPECT_FALSE(shown(menu.m_pPanels[2]));
    click(menu.m_pItems[5]);
    click(menu.m_pItems[9]);  // item 10: the first drop-down closes, the second opens
    EXPECT_FALSE(shown(menu.m_pPanels[2]));
    EXPECT_TRUE(shown(menu.m_pPanels[4]));
    EXPECT_TRUE(shown(menu.m_pPanels[0]));
    // An ordinary item of the drop-down closes it; the tab panel stays.
    click(menu.m_pItems[75]);
    EXPECT_FALSE(shown(menu.m_pPanels[4]));
    EXPECT_TRUE(shown(menu.m_pPanels[0]));
}

TEST_F(RibbonTest, ATopLevelDropDownLeftOpenHidesWithItsFrame)
{
    CMenu_PPT07Main& menu = ribbon();
    click(menu.m_pTabButtons[0]);
    click(menu.m_pItems[5]);  // item 6 of the Home tab
    ASSERT_TRUE(shown(menu.m_pPanels[2]));
    ASSERT_TRUE(menu.m_pPanels[2]->GetStyle() & WS_POPUP) << "a top-level drop-down, not clipped to the frame";
    m_frame->ShowWindow(SW_HIDE);
    EXPECT_FALSE(shown(menu.m_pPanels[2])) << "it would stand over the next frame";
}

TEST_F(RibbonTest, AJudgeInAnOpenerRunsInsteadOfTheDropDown)
{
    CMenu_PPT07Main& menu = ribbon();
    menu.BuildPanel_01();
    menu.m_pPanels[0]->ShowWindow(SW_SHOW);
    menu.SelectTab(1);
    static int judged = 0;
    judged = 0;
    menu.m_pItems[0]->m_pfnOnClick = [](CButtonST*) {
        ++judged;
        return 0;
    };
    click(menu.m_pItems[0]);
    EXPECT_EQ(judged, 1);
    EXPECT_EQ(menu.m_pPanels[1], nullptr);
}

TEST_F(RibbonTest, APrebuiltDropDownKeepsItsJudgeAndOpensWithoutASecondBuild)
{
    CMenu_PPT07Main& menu = ribbon();
    menu.BuildPanel_01();
    menu.BuildPanel_01_06();
    menu.m_pPanels[0]->ShowWindow(SW_SHOW);
    menu.SelectTab(1);
    CBkDialog* prebuilt = menu.m_pPanels[2];
    static int judged = 0;
    judged = 0;
    menu.m_pItems[53]->m_pfnOnClick = [](CButtonST*) {
        CMenu_PPT07Main* ribbon = g_pfnGetMenu_PPT07Main();
        ribbon->m_bOpen = FALSE;
        ribbon->OnCloseAll(nullptr);
        ++judged;
        return 0;
    };
    click(menu.m_pItems[5]);
    EXPECT_EQ(menu.m_pPanels[2], prebuilt);
    ASSERT_TRUE(shown(prebuilt));
    click(menu.m_pItems[53]);
    EXPECT_EQ(judged, 1);
    EXPECT_FALSE(shown(prebuilt));
    EXPECT_TRUE(shown(menu.m_pPanels[0]));
}

TEST_F(RibbonTest, HoverSubmenusOpenShowAndCloseOnTheOtherItems)
{
    CMenu_PPT07Main& menu = ribbon();
    click(menu.m_pTabButtons[0]);
    click(menu.m_pItems[39]);  // item 40: bk_01_40
    ASSERT_TRUE(shown(menu.m_pPanels[17]));
    hover(menu.m_pItems[432]);  // its item 8
    ASSERT_TRUE(shown(menu.m_pPanels[18]));
    EXPECT_EQ(screenRect(menu.m_pPanels[18]).TopLeft(), CPoint(800, 403 - 14));  // raised to end on the stage
    moveAway();
    hover(menu.m_pItems[432]);  // resting on it again keeps it open
    EXPECT_TRUE(shown(menu.m_pPanels[18]));
    hover(menu.m_pItems[433]);  // item 9: the other sub-menu
    EXPECT_FALSE(shown(menu.m_pPanels[18]));
    EXPECT_TRUE(shown(menu.m_pPanels[19]));
    hover(menu.m_pItems[434]);  // item 10, an ordinary item, closes it; the drop-down stays
    EXPECT_FALSE(shown(menu.m_pPanels[19]));
    EXPECT_TRUE(shown(menu.m_pPanels[17]));
    click(menu.m_pItems[432]);  // a click on an opener does nothing
    EXPECT_TRUE(shown(menu.m_pPanels[17]));
    // Another opener of the tab closes the drop-down and its sub-menus.
    hover(menu.m_pItems[432]);
    click(menu.m_pItems[41]);
    EXPECT_FALSE(shown(menu.m_pPanels[17]));
    EXPECT_FALSE(shown(menu.m_pPanels[18]));
    EXPECT_TRUE(shown(menu.m_pPanels[22]));
}

TEST_F(RibbonTest, TheLevel4MenuOpensFromItsSubmenuAndClosesWithIt)
{
    CMenu_PPT07Main& menu = ribbon();
    click(menu.m_pTabButtons[0]);
    click(menu.m_pItems[43]);   // item 44: bk_01_44
    hover(menu.m_pItems[744]);  // its item 4: bk_01_44_04
    ASSERT_TRUE(shown(menu.m_pPanels[33]));
    hover(menu.m_pItems[820]);  // item 26 of the sub-menu: the level-4 menu
    ASSERT_TRUE(shown(menu.m_pPanels[34]));
    EXPECT_TRUE(shown(menu.m_pPanels[33]));
    EXPECT_TRUE(shown(menu.m_pPanels[29]));
    EXPECT_EQ(menu.m_pItems[821], nullptr);
    // Every one of its items lies inside it, apart from the others.
    const CRect level4 = screenRect(menu.m_pPanels[34]);
    for (int slot = 822; slot <= 847; ++slot) {
        const CRect item = screenRect(menu.m_pItems[slot]);
        EXPECT_TRUE(level4.PtInRect(item.TopLeft()) && item.right <= level4.right && item.bottom <= level4.bottom) << slot;
        EXPECT_LE(item.bottom, 768) << slot;
    }
    hover(menu.m_pItems[796]);  // a gallery item of the sub-menu closes only the level-4 menu
    EXPECT_FALSE(shown(menu.m_pPanels[34]));
    EXPECT_TRUE(shown(menu.m_pPanels[33]));
    hover(menu.m_pItems[820]);
    EXPECT_TRUE(shown(menu.m_pPanels[34]));
    hover(menu.m_pItems[745]);  // item 5 of bk_01_44: the sub-menu and the level-4 menu close
    EXPECT_FALSE(shown(menu.m_pPanels[33]));
    EXPECT_FALSE(shown(menu.m_pPanels[34]));
    EXPECT_TRUE(shown(menu.m_pPanels[35]));
    click(menu.m_pItems[852]);  // an item of it closes every level under the tab panel
    EXPECT_FALSE(shown(menu.m_pPanels[35]));
    EXPECT_FALSE(shown(menu.m_pPanels[29]));
    EXPECT_TRUE(shown(menu.m_pPanels[0]));
}

// Each view's single tab takes the selected look as it shows its panel, the notes master's and print
// preview's too: a body under an unmarked tab reads as no tab's.
TEST_F(RibbonTest, EveryViewsTabIsMarkedWhileItsPanelShows)
{
    struct Case {
        int context;
        int button;  // its index in the tab-button array
        int panel;
        int tab;
        CPoint place;
    };
    const Case cases[] = {{8, 9, 296, 10, {0, 56}}, {9, 9, 304, 10, {0, 56}}, {10, 9, 313, 10, {0, 56}},
                          {11, 0, 321, 1, {0, 55}}};
    for (const Case& c : cases) {
        CMenu_PPT07Main& menu = ribbon(c.context);
        click(menu.m_pTabButtons[c.button]);
        ASSERT_TRUE(shown(menu.m_pPanels[c.panel])) << c.context;
        EXPECT_EQ(screenRect(menu.m_pPanels[c.panel]).TopLeft(), c.place);
        EXPECT_EQ(menu.m_nCurTab, c.tab) << c.context;
        EXPECT_EQ(menu.MarkedTab(), c.tab) << c.context;
        EXPECT_EQ(restingColour(menu.m_pTabButtons[c.button]), kInColour) << c.context;
        click(menu.m_pTabButtons[c.button]);
        EXPECT_TRUE(shown(menu.m_pPanels[c.panel]));
        EXPECT_TRUE(menu.TabAndBodyAgree()) << c.context;
        moveAway();
    }
}

TEST_F(RibbonTest, ThePrintPreviewPanelsOfItsFirstDropDownReplaceEachOther)
{
    CMenu_PPT07Main& menu = ribbon(11);
    click(menu.m_pTabButtons[0]);
    ASSERT_TRUE(shown(menu.m_pPanels[321]));
    EXPECT_EQ(screenRect(menu.m_pPanels[321]).TopLeft(), CPoint(0, 55));
    EXPECT_EQ(menu.m_nCurTab, 1);
    click(menu.m_pItems[10452]);
    ASSERT_TRUE(shown(menu.m_pPanels[322]));
    hover(menu.m_pItems[10461]);
    EXPECT_TRUE(shown(menu.m_pPanels[323]));
    hover(menu.m_pItems[10466]);
    EXPECT_FALSE(shown(menu.m_pPanels[323]));
    EXPECT_TRUE(shown(menu.m_pPanels[324]));
    moveAway();
    hover(menu.m_pItems[10466]);  // again: still open, the toggle finds it hidden by its own drop-down step
    EXPECT_TRUE(shown(menu.m_pPanels[324]));
    hover(menu.m_pItems[10462]);  // an item without a hover callback changes nothing
    EXPECT_TRUE(shown(menu.m_pPanels[324]));
    click(menu.m_pItems[10453]);
    EXPECT_FALSE(shown(menu.m_pPanels[322]));
    EXPECT_FALSE(shown(menu.m_pPanels[324]));
    EXPECT_TRUE(shown(menu.m_pPanels[325]));
}

TEST_F(RibbonTest, TheSharedHandoutSlotBelongsToTheBuilderThatRanLast)
{
    CMenu_PPT07Main& menu = ribbon(9);
    menu.BuildPanel_MubanJy_10_13();
    CButtonST* first = menu.m_pItems[10331];
    menu.BuildPanel_MubanJy_10_12();
    CButtonST* last = menu.m_pItems[10331];
    EXPECT_NE(first, last);
    // Both stay on their panels, reachable through each panel's own item list.
    const auto& items13 = menu.m_pPanels[312]->m_arChildren;
    const auto& items12 = menu.m_pPanels[311]->m_arChildren;
    EXPECT_EQ(items13.front(), first);
    EXPECT_EQ(items12.back(), last);
    EXPECT_EQ(items13.size(), 14u);
    EXPECT_EQ(items12.size(), 20u);
    EXPECT_TRUE(menu.m_pItems[10341] == items13[10]);
    // The first builder's button still reacts to a click.
    click(menu.m_pTabButtons[9]);
    click(menu.m_pItems[10245]);  // opens bk_10_13
    ASSERT_TRUE(shown(menu.m_pPanels[312]));
    click(first);
    EXPECT_FALSE(shown(menu.m_pPanels[312]));
}

TEST_F(RibbonTest, ThePictureToolsTabOpensItsDropDownsAndTheirSubmenus)
{
    CMenu_PPT07Main& menu = ribbon(1);
    click(menu.m_pTabButtons[9]);
    ASSERT_TRUE(shown(menu.m_pPanels[76]));
    EXPECT_EQ(menu.m_nCurTab, 10);
    click(menu.m_pItems[1590]);  // item 18
    ASSERT_TRUE(shown(menu.m_pPanels[82]));
    hover(menu.m_pItems[1977]);
    ASSERT_TRUE(shown(menu.m_pPanels[83]));
    hover(menu.m_pItems[1978]);  // the other sub-menu closes, its own opens; the drop-down stays
    EXPECT_FALSE(shown(menu.m_pPanels[83]));
    EXPECT_TRUE(shown(menu.m_pPanels[84]));
    EXPECT_TRUE(shown(menu.m_pPanels[82]));
    // Item 19 lies under the open 10_18, which drops from just below it: its own click action.
    CMenu_PPT07Main::OnOpenPanel_Image_10_19(menu.m_pItems[1591]);
    EXPECT_FALSE(shown(menu.m_pPanels[82]));
    EXPECT_FALSE(shown(menu.m_pPanels[84]));
    hover(menu.m_pItems[2430]);
    hover(menu.m_pItems[2432]);  // items 1 then 3: one gallery open, at the first one's place
    EXPECT_FALSE(shown(menu.m_pPanels[85]));
    ASSERT_TRUE(shown(menu.m_pPanels[87]));
    CRect first, third;
    menu.m_pPanels[85]->GetWindowRect(&first);
    menu.m_pPanels[87]->GetWindowRect(&third);
    EXPECT_EQ(first.TopLeft(), third.TopLeft());
    click(menu.m_pItems[1594]);  // item 22 opens nothing and closes the rest
    EXPECT_FALSE(shown(menu.m_pPanels[92]));
    EXPECT_FALSE(shown(menu.m_pPanels[87]));
    EXPECT_TRUE(shown(menu.m_pPanels[76]));
    click(menu.m_pTabButtons[0]);  // a main tab hides the tool tab's panel
    EXPECT_FALSE(shown(menu.m_pPanels[76]));
}

TEST_F(RibbonTest, TheSlotsTwoPictureMenusShareHoldTheLastBuiltButtonAndAJudgeStaysOnItsOwn)
{
    CMenu_PPT07Main& menu = ribbon(1);
    menu.BuildPanel_Image_10();
    menu.BuildPanel_Image_10_16();
    CButtonST* judged = menu.m_pItems[1735];
    ASSERT_EQ(judged->GetParent(), menu.m_pPanels[80]);
    static int judgements = 0;
    judged->m_pfnOnClick = [](CButtonST*) { return ++judgements, 0; };
    menu.m_pPanels[76]->ShowWindow(SW_SHOW);
    click(menu.m_pItems[1589]);  // item 17 opens 02_05
    ASSERT_TRUE(shown(menu.m_pPanels[81]));
    EXPECT_EQ(menu.m_pItems[1735]->GetParent(), menu.m_pPanels[81]);
    EXPECT_EQ(menu.m_pItems[1739]->GetParent(), menu.m_pPanels[81]);
    click(menu.m_pItems[1735]);  // the slot's button now is 02_05's: an ordinary item
    EXPECT_EQ(judgements, 0);
    EXPECT_FALSE(shown(menu.m_pPanels[81]));
}

TEST_F(RibbonTest, TheChartToolsFirstTabTogglesItsGalleriesAndKeepsOnePrebuilt)
{
    CMenu_PPT07Main& menu = ribbon(2);
    menu.BuildPanel_Tubiao_10_18();  // as a question prepares its step
    CBkDialog* prebuilt = menu.m_pPanels[100];
    click(menu.m_pTabButtons[9]);
    ASSERT_TRUE(shown(menu.m_pPanels[98]));
    click(menu.m_pItems[2765]);  // item 10
    ASSERT_TRUE(shown(menu.m_pPanels[99]));
    CRect gallery;
    menu.m_pPanels[99]->GetWindowRect(&gallery);
    EXPECT_EQ(gallery.TopLeft(), CPoint(407, 124));
    click(menu.m_pItems[2765]);
    EXPECT_FALSE(shown(menu.m_pPanels[99]));
    click(menu.m_pItems[2765]);
    click(menu.m_pItems[2773]);  // item 18: the first gallery closes, the prebuilt one opens
    EXPECT_FALSE(shown(menu.m_pPanels[99]));
    EXPECT_EQ(menu.m_pPanels[100], prebuilt);
    ASSERT_TRUE(shown(prebuilt));
    click(menu.m_pItems[2809]);
    EXPECT_FALSE(shown(prebuilt));
    EXPECT_TRUE(shown(menu.m_pPanels[98]));
}

TEST_F(RibbonTest, TheTableGridLightsTheSizeUnderThePointerAndCaptionsIt)
{
    CMenu_PPT07Main& menu = ribbon();
    click(menu.m_pTabButtons[1]);
    click(menu.m_pItems[901]);  // item 1 of the Insert tab: the table drop-down
    const CBkDialog* grid = menu.m_pPanels[41];
    ASSERT_TRUE(shown(grid));
    const auto cell = [&](int row, int column) { return menu.m_pItems[926 + (row - 1) * 10 + column - 1]; };
    const auto pointAt = [&](const CWnd* window) {
        m_ui.moveTo(m_ui.centreOf(*window));
        m_ui.advance(10);
    };
    // The caption band above the grid, right of any words it reads.
    const auto captionColour = [&] {
        const CRect panel = screenRect(grid);
        return m_ui.grabScreen().pixel(panel.right - 12, panel.top + 16) | 0xFF000000u;
    };
    struct Lit {
        int row;
        int column;
        bool lit;
    };
    const auto expectLit = [&](std::initializer_list<Lit> cells, const char* after) {
        for (const Lit& c : cells)
            EXPECT_EQ(restingColour(cell(c.row, c.column)), c.lit ? kInColour : kOutColour)
                << "row " << c.row << ", column " << c.column << " after " << after;
    };
    ASSERT_EQ(captionColour(), kPanelColour);

    pointAt(cell(2, 3));
    expectLit({{1, 1, true}, {1, 3, true}, {2, 3, true}, {2, 4, false}, {3, 1, false}, {8, 10, false}}, "row 2, column 3");
    EXPECT_EQ(captionColour(), ribbon::kHeadingTint.rgb()) << "the caption reads the size picked";

    pointAt(cell(4, 1));  // the range follows the pointer, narrower and deeper
    expectLit({{1, 1, true}, {4, 1, true}, {1, 2, false}, {2, 3, false}, {5, 1, false}}, "row 4, column 1");

    pointAt(menu.m_pItems[1006]);  // off the grid, onto the entry under it
    expectLit({{1, 1, false}, {4, 1, false}}, "leaving the grid");
    EXPECT_EQ(captionColour(), kPanelColour) << "the panel's own caption is back";
}

// Resting on an entry of a drop-down names it in the words of the label table: an entry under a gallery as well
// as a cell, also where a context menu's copy of the gallery lists the same picture; the colour variants that
// resting on 其他变体 opens name their cells too.
TEST_F(RibbonTest, DropDownEntriesAreNamedWhereThePointerRests)
{
    const NamedEntry entries[] = {
        {"01_22", "Menu_PPT07Main\\btn_01_22_08", "其他颜色"},
        {"01_22", "Menu_PPT07Main\\btn_01_22_0702", "红色"},
        {"01_24", "menu_PPT07main\\btn_01_24_04", "项目符号和编号"},
        {"01_25", "menu_PPT07main\\btn_01_25_04", "项目符号和编号"},
        {"Table_10_23", "menu_Table\\btn_10_23_08", "其他颜色"},
        {"Image_10_03", "menu_image\\btn_10_03_05", "其他变体"},
        {"Image_10_03_05", "Menu_PPT07Main\\btn_01_22_0108", "紫色，强调文字颜色 4"},
        {"Image_10_03_05", "Menu_PPT07Main\\btn_01_22_0206", "红色，强调文字颜色 2，淡色 80%"},
        {"Image_10_03_05", "Menu_PPT07Main\\btn_01_22_08", "其他颜色"},
    };
    expectNamedOnRest<CMenu_PPT07Main>(kPresentationPanels, entries, [this](int context) -> CMenu_PPT07Main& {
        newQuestion();
        return ribbon(context);
    });
}

// The program shows a ribbon item's tip under the ribbon at the item's left, where it covers none of the
// neighbouring items' words, and a gallery cell's beside the cell, not at the foot of the gallery round it.
TEST_F(RibbonTest, TipsStandUnderTheRibbonAndBesideACell)
{
    runtime::NameTip::instance().setNames(
        runtime::ItemNames::load(std::string(PELORIN_BUILD_DIR) + "/" + runtime::ItemNames::kFile));
    const auto tipOnRest = [this](CButtonST* item) {
        hover(item);
        m_ui.advance(runtime::NameTip::kDelayMs);
        return runtime::NameTip::instance().shownRect();
    };
    CMenu_PPT07Main& menu = ribbon();
    click(menu.m_pTabButtons[1]);
    CButtonST* picture = nullptr;
    CBkDialog* band = menu.m_pPanels[40];
    ASSERT_TRUE(shown(band));
    for (CWnd* child : band->m_arChildren)
        if (auto* item = dynamic_cast<CButtonST*>(child); item && item->PictureStem() == "menu_PPT07main\\btn_02_02")
            picture = item;
    ASSERT_NE(picture, nullptr);
    const CRect tip = tipOnRest(picture);
    ASSERT_FALSE(tip.IsRectEmpty()) << "图片 is named";
    EXPECT_EQ(tip.TopLeft(), CPoint(screenRect(picture).left, screenRect(band).bottom + 2));
    for (CWnd* child : band->m_arChildren)
        if (shown(child)) {
            EXPECT_FALSE(CRect().IntersectRect(tip, screenRect(child))) << "over a neighbour's words";
        }
    moveAway();

    CButtonST* cell = openToEntry<CMenu_PPT07Main>(kPresentationPanels, "01_24", "menu_PPT07main\\btn_01_24_0301",
                                                   [this](int context) -> CMenu_PPT07Main& {
                                                       newQuestion();
                                                       return ribbon(context);
                                                   });
    ASSERT_NE(cell, nullptr);
    const CRect cellTip = tipOnRest(cell);
    ASSERT_FALSE(cellTip.IsRectEmpty()) << "the cell is named";
    EXPECT_EQ(cellTip.TopLeft(), CPoint(screenRect(cell).right + 2, screenRect(cell).top)) << "beside the cell";
    runtime::NameTip::instance().setNames(runtime::ItemNames());
}

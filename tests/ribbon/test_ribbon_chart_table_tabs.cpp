// The chart tools' second and third tabs and the table tools' two tabs, driven with the pointer: their
// tab buttons, the drop-downs their items open, the sub-menus that open while the pointer rests on an item,
// and the item slots that two of their panels share.
#include "RibbonFixture.h"

using namespace ribbontest;

namespace {

CPoint placeOf(const CWnd* window)
{
    CRect rect;
    window->GetWindowRect(&rect);
    return rect.TopLeft();
}

}  // namespace

TEST_F(RibbonTest, TheChartToolsSecondTabOpensItsDropDownsAndAlwaysShowsTheirSubmenus)
{
    CMenu_PPT07Main& menu = ribbon(2);
    click(menu.m_pTabButtons[10]);
    ASSERT_TRUE(shown(menu.m_pPanels[101]));
    EXPECT_EQ(menu.m_nCurTab, 11);
    click(menu.m_pItems[2841]);  // item 8
    ASSERT_TRUE(shown(menu.m_pPanels[106]));
    EXPECT_EQ(placeOf(menu.m_pPanels[106]), CPoint(354, 139));
    hover(menu.m_pItems[2959]);
    ASSERT_TRUE(shown(menu.m_pPanels[107]));
    EXPECT_EQ(placeOf(menu.m_pPanels[107]), CPoint(524, 141));
    hover(menu.m_pItems[2960]);  // the other sub-menu closes, its own opens; the drop-down stays
    EXPECT_FALSE(shown(menu.m_pPanels[107]));
    EXPECT_TRUE(shown(menu.m_pPanels[108]));
    EXPECT_TRUE(shown(menu.m_pPanels[106]));
    moveAway();
    hover(menu.m_pItems[2960]);  // a second rest shows it again: these sub-menus never toggle shut
    EXPECT_TRUE(shown(menu.m_pPanels[108]));
    click(menu.m_pItems[2842]);  // item 9: the drop-down and its sub-menu close, 11_09 opens
    EXPECT_FALSE(shown(menu.m_pPanels[106]));
    EXPECT_FALSE(shown(menu.m_pPanels[108]));
    ASSERT_TRUE(shown(menu.m_pPanels[109]));
    click(menu.m_pItems[2973]);  // an item of it closes it; the tab panel stays
    EXPECT_FALSE(shown(menu.m_pPanels[109]));
    EXPECT_TRUE(shown(menu.m_pPanels[101]));
    CBkDialog* tab11 = menu.m_pPanels[101];
    click(menu.m_pTabButtons[9]);
    EXPECT_TRUE(shown(menu.m_pPanels[98]));
    EXPECT_FALSE(shown(tab11));
    EXPECT_EQ(menu.m_nCurTab, 10);
    click(menu.m_pTabButtons[10]);
    EXPECT_TRUE(shown(tab11));
    EXPECT_FALSE(shown(menu.m_pPanels[98]));
    EXPECT_EQ(menu.m_pPanels[101], tab11);
}

TEST_F(RibbonTest, TheGalleryOfChartItemFiveTakesTheSlotsOfTheDropDownsBuiltBefore)
{
    CMenu_PPT07Main& menu = ribbon(2);
    menu.BuildPanel_Tubiao_11();  // as a question prepares its step
    menu.BuildPanel_Tubiao_11_08();
    menu.BuildPanel_Tubiao_11_08_01();
    CButtonST* judged = menu.m_pItems[2962];
    ASSERT_EQ(judged->GetParent(), menu.m_pPanels[107]);
    judgements() = 0;
    judged->m_pfnOnClick = countingJudge;
    menu.m_pPanels[101]->ShowWindow(SW_SHOW);
    click(menu.m_pItems[2838]);  // item 5 opens the gallery
    ASSERT_TRUE(shown(menu.m_pPanels[103]));
    EXPECT_EQ(placeOf(menu.m_pPanels[103]), CPoint(205, 139 - 18));  // raised to end on the stage
    EXPECT_EQ(menu.m_pItems[2962], menu.m_pPanels[103]->m_arChildren[99]);  // row 10, column 6
    EXPECT_EQ(menu.m_pItems[3037], menu.m_pPanels[103]->m_arChildren[174]);
    click(menu.m_pItems[2962]);  // now an ordinary item of the gallery
    EXPECT_EQ(judgements(), 0);
    EXPECT_FALSE(shown(menu.m_pPanels[103]));
    // The drop-down's own buttons keep their hooks, and the judge stays on its button.
    click(menu.m_pItems[2841]);
    ASSERT_TRUE(shown(menu.m_pPanels[106]));
    hover(menu.m_pPanels[106]->m_arChildren[0]);
    ASSERT_TRUE(shown(menu.m_pPanels[107]));
    click(judged);
    EXPECT_EQ(judgements(), 1);
}

TEST_F(RibbonTest, TheChartToolsThirdTabTogglesItsDropDownsAndTheirSubmenusOnEachRest)
{
    CMenu_PPT07Main& menu = ribbon(2);
    click(menu.m_pTabButtons[11]);
    ASSERT_TRUE(shown(menu.m_pPanels[123]));
    EXPECT_EQ(menu.m_nCurTab, 12);
    click(menu.m_pItems[3060]);  // item 22
    ASSERT_TRUE(shown(menu.m_pPanels[133]));
    EXPECT_EQ(placeOf(menu.m_pPanels[133]), CPoint(684, 84));
    click(menu.m_pItems[3060]);
    EXPECT_FALSE(shown(menu.m_pPanels[133]));
    click(menu.m_pItems[3061]);  // item 23
    EXPECT_EQ(placeOf(menu.m_pPanels[134]), CPoint(684, 105));
    click(menu.m_pItems[3048]);  // item 10: 12_23 closes
    EXPECT_FALSE(shown(menu.m_pPanels[134]));
    ASSERT_TRUE(shown(menu.m_pPanels[126]));
    EXPECT_EQ(menu.m_pPanels[126]->m_arChildren.size(), 76u);
    hover(menu.m_pItems[3276]);  // item 75
    ASSERT_TRUE(shown(menu.m_pPanels[138]));
    EXPECT_EQ(placeOf(menu.m_pPanels[138]), CPoint(527, 204));
    hover(menu.m_pItems[3277]);  // item 76
    EXPECT_FALSE(shown(menu.m_pPanels[138]));
    EXPECT_TRUE(shown(menu.m_pPanels[139]));
    hover(menu.m_pItems[3276]);
    EXPECT_FALSE(shown(menu.m_pPanels[139]));
    EXPECT_TRUE(shown(menu.m_pPanels[138]));
    moveAway();
    hover(menu.m_pItems[3276]);  // one toggle per entry
    EXPECT_FALSE(shown(menu.m_pPanels[138]));
    EXPECT_TRUE(shown(menu.m_pPanels[126]));

    click(menu.m_pItems[3057]);  // item 19: 12_10 closes
    EXPECT_FALSE(shown(menu.m_pPanels[126]));
    ASSERT_TRUE(shown(menu.m_pPanels[130]));
    hover(menu.m_pItems[3456]);  // item 76 of 12_19: its own copy of 12_10_13, left of it
    ASSERT_TRUE(shown(menu.m_pPanels[152]));
    EXPECT_EQ(placeOf(menu.m_pPanels[152]), CPoint(286, 124));  // against 12_19's left edge
    EXPECT_EQ(menu.m_pItems[4095], menu.m_pPanels[152]->m_arChildren[0]);
    EXPECT_FALSE(shown(menu.m_pPanels[139]));
    click(menu.m_pItems[3057]);  // item 19 again closes 12_19 and its sub-menu
    EXPECT_FALSE(shown(menu.m_pPanels[130]));
    EXPECT_FALSE(shown(menu.m_pPanels[152]));

    click(menu.m_pItems[3059]);  // item 21: six galleries at one place
    ASSERT_TRUE(shown(menu.m_pPanels[132]));
    hover(menu.m_pItems[3532]);
    ASSERT_TRUE(shown(menu.m_pPanels[155]));
    hover(menu.m_pItems[3533]);
    EXPECT_FALSE(shown(menu.m_pPanels[155]));
    ASSERT_TRUE(shown(menu.m_pPanels[156]));
    EXPECT_EQ(placeOf(menu.m_pPanels[156]).x, placeOf(menu.m_pPanels[155]).x);  // the taller one raised
    click(menu.m_pItems[4295]);  // an item of the gallery closes every level under the tab panel
    EXPECT_FALSE(shown(menu.m_pPanels[156]));
    EXPECT_FALSE(shown(menu.m_pPanels[132]));
    EXPECT_TRUE(shown(menu.m_pPanels[123]));
}

TEST_F(RibbonTest, TheChartDropDownsOfItems18And19ShareSlotsAndBothKeepTheirHooks)
{
    CMenu_PPT07Main& menu = ribbon(2);
    menu.BuildPanel_Tubiao_12();
    menu.BuildPanel_Tubiao_12_19();
    menu.BuildPanel_Tubiao_12_18();
    EXPECT_EQ(menu.m_pItems[3381], menu.m_pPanels[129]->m_arChildren[20]);
    EXPECT_EQ(menu.m_pItems[3397], menu.m_pPanels[129]->m_arChildren[36]);
    EXPECT_EQ(menu.m_pItems[3398], menu.m_pPanels[130]->m_arChildren[17]);
    // 12_19 keeps its header item and its sub-menu openers, though the slots of the first now name 12_18's.
    menu.m_pPanels[123]->ShowWindow(SW_SHOW);
    click(menu.m_pItems[3057]);
    ASSERT_TRUE(shown(menu.m_pPanels[130]));
    hover(menu.m_pItems[3455]);
    EXPECT_TRUE(shown(menu.m_pPanels[151]));
    EXPECT_EQ(placeOf(menu.m_pPanels[151]), CPoint(418, 204));  // left of 12_19: its right side leaves the screen
    click(menu.m_pPanels[130]->m_arChildren[0]);
    EXPECT_FALSE(shown(menu.m_pPanels[130]));
}

TEST_F(RibbonTest, TheTableToolsFirstTabSelectsItselfAndTogglesItsDropDownsAndSubmenus)
{
    CMenu_PPT07Main& menu = ribbon(4);
    click(menu.m_pTabButtons[9]);
    ASSERT_TRUE(shown(menu.m_pPanels[260]));
    EXPECT_EQ(placeOf(menu.m_pPanels[260]), CPoint(6, 56));
    EXPECT_EQ(menu.m_nCurTab, 10);  // like the eleven other tool tabs
    EXPECT_EQ(restingColour(menu.m_pTabButtons[9]), kInColour);
    click(menu.m_pTabButtons[9]);  // a second click leaves the panel shown
    EXPECT_TRUE(shown(menu.m_pPanels[260]));

    click(menu.m_pItems[8665]);  // item 26
    ASSERT_TRUE(shown(menu.m_pPanels[287]));
    EXPECT_EQ(placeOf(menu.m_pPanels[287]), CPoint(513, 127));  // shifted left from 601 to end at the screen's edge
    CBkDialog* gallery = menu.m_pPanels[287];
    click(menu.m_pItems[8665]);
    EXPECT_FALSE(shown(gallery));
    click(menu.m_pItems[8665]);
    EXPECT_TRUE(shown(gallery));
    EXPECT_EQ(menu.m_pPanels[287], gallery);
    click(menu.m_pItems[8653]);  // item 14
    EXPECT_FALSE(shown(gallery));
    ASSERT_TRUE(shown(menu.m_pPanels[265]));
    EXPECT_EQ(placeOf(menu.m_pPanels[265]), CPoint(622, 108));
    click(menu.m_pItems[8653]);

    click(menu.m_pItems[8654]);  // item 15
    ASSERT_TRUE(shown(menu.m_pPanels[266]));
    EXPECT_EQ(placeOf(menu.m_pPanels[266]), CPoint(622, 135));
    hover(menu.m_pItems[8965]);
    ASSERT_TRUE(shown(menu.m_pPanels[267]));
    EXPECT_EQ(placeOf(menu.m_pPanels[267]), CPoint(796, 138));
    hover(menu.m_pItems[8966]);
    EXPECT_FALSE(shown(menu.m_pPanels[267]));
    ASSERT_TRUE(shown(menu.m_pPanels[268]));
    EXPECT_EQ(placeOf(menu.m_pPanels[268]), CPoint(796, 138 - 10));  // raised to end on the stage
    moveAway();
    hover(menu.m_pItems[8966]);  // the next rest on the same item closes it
    EXPECT_FALSE(shown(menu.m_pPanels[268]));
    EXPECT_TRUE(shown(menu.m_pPanels[266]));
    click(menu.m_pItems[8967]);  // a click on an opener opens its sub-menu as a rest does
    EXPECT_TRUE(shown(menu.m_pPanels[266]));
    EXPECT_TRUE(shown(menu.m_pPanels[269]));
    click(menu.m_pItems[9115]);  // an entry of the sub-menu closes every level under the tab panel
    EXPECT_FALSE(shown(menu.m_pPanels[266]));
    EXPECT_TRUE(shown(menu.m_pPanels[260]));
}

TEST_F(RibbonTest, TheTableSubmenuOfEntry11TakesItsDropDownsLastSlotsAndAJudgeStaysOnItsCell)
{
    CMenu_PPT07Main& menu = ribbon(4);
    menu.BuildPanel_Table_10();  // as a question prepares its step
    menu.BuildPanel_Table_10_13();
    CBkDialog* prebuilt = menu.m_pPanels[261];
    CButtonST* judged = menu.m_pItems[8727];  // cell (7, 2)
    judgements() = 0;
    judged->m_pfnOnClick = countingJudge;
    menu.m_pPanels[260]->ShowWindow(SW_SHOW);
    click(menu.m_pItems[8652]);  // item 13 shows the prebuilt drop-down
    ASSERT_TRUE(shown(prebuilt));
    EXPECT_EQ(menu.m_pPanels[261], prebuilt);
    EXPECT_EQ(placeOf(prebuilt), CPoint(615, 86));
    hover(menu.m_pItems[8739]);  // entry 11
    ASSERT_TRUE(shown(menu.m_pPanels[262]));
    EXPECT_EQ(menu.m_pItems[8727], menu.m_pPanels[262]->m_arChildren[11]);
    EXPECT_EQ(menu.m_pItems[8743]->GetParent(), menu.m_pPanels[262]);
    hover(prebuilt->m_arChildren[74]);  // entry 12 still opens its sub-menu from its own button
    EXPECT_FALSE(shown(menu.m_pPanels[262]));
    EXPECT_TRUE(shown(menu.m_pPanels[263]));
    click(judged);
    EXPECT_EQ(judgements(), 1);
}

TEST_F(RibbonTest, ASubmenuOpenedBeforeItsTabPanelAndDropDownSkipsThem)
{
    CMenu_PPT07Main& menu = ribbon(4);
    CMenu_PPT07Main::OnOpenPanel_Table_10_15_01(nullptr);
    EXPECT_EQ(menu.m_pPanels[260], nullptr);
    EXPECT_EQ(menu.m_pPanels[266], nullptr);
    EXPECT_TRUE(shown(menu.m_pPanels[267]));
}

TEST_F(RibbonTest, TheTableToolsSecondTabTakesItsSharedSlotsBackWhenBuiltAgain)
{
    CMenu_PPT07Main& menu = ribbon(4);
    click(menu.m_pTabButtons[10]);
    ASSERT_TRUE(shown(menu.m_pPanels[288]));
    EXPECT_EQ(placeOf(menu.m_pPanels[288]), CPoint(6, 56));
    EXPECT_EQ(menu.m_nCurTab, 11);
    click(menu.m_pItems[10084]);  // item 28 opens 120 left of itself
    ASSERT_TRUE(shown(menu.m_pPanels[295]));
    EXPECT_EQ(placeOf(menu.m_pPanels[295]), CPoint(844, 84));
    click(menu.m_pItems[10084]);
    EXPECT_FALSE(shown(menu.m_pPanels[295]));

    CBkDialog* first = menu.m_pPanels[288];
    menu.BuildPanel_Table_10_26();
    EXPECT_EQ(menu.m_pItems[10057], menu.m_pPanels[287]->m_arChildren[50]);
    EXPECT_EQ(menu.m_pItems[10063], menu.m_pPanels[287]->m_arChildren[56]);
    click(first->m_arChildren[0]);  // the tab's items 1 and 3 still open their drop-downs
    ASSERT_TRUE(shown(menu.m_pPanels[289]));
    EXPECT_EQ(placeOf(menu.m_pPanels[289]), CPoint(8, 142));
    click(first->m_arChildren[2]);
    EXPECT_FALSE(shown(menu.m_pPanels[289]));
    EXPECT_TRUE(shown(menu.m_pPanels[290]));

    menu.BuildPanel_Table_11();  // a question builds the panel again: a second panel takes the slots
    CBkDialog* second = menu.m_pPanels[288];
    EXPECT_NE(second, first);
    EXPECT_FALSE(shown(second));
    EXPECT_EQ(menu.m_pItems[10057], second->m_arChildren[0]);
    EXPECT_EQ(menu.m_pItems[10063], second->m_arChildren[6]);
    EXPECT_EQ(menu.m_pItems[10084], second->m_arChildren[27]);
    EXPECT_EQ(first->m_arChildren.size(), 28u);
    EXPECT_TRUE(menu.m_pItems[10057]->m_pfnOnClick == &CMenu_PPT07Main::OnOpenPanel_Table_11_01);
}

// The spreadsheet ribbon's contextual tool tabs played with the pointer: the tab buttons of each context,
// drop-downs that toggle or always open, sub-menus that open on hover, the slots the questions may take
// over, and a walk that opens every panel through its opener chain.
#include "ContextFixture.h"
#include "OpenerChains.h"
#include "RibbonModels.h"

#include <map>
#include <optional>

using namespace ribbontest;

namespace {

using M = CMenu_Excel07Main;

}  // namespace

TEST_F(ContextTabsTest, EveryPanelOpensThroughItsOpenersAtItsPlaceWithAllItsItems)
{
    // The main tabs' panels have their own walk; an ordinary item click leaves the tool tab's panel.
    walkEveryPanel({.officeSlot = 99, .quickAccessSlot = 105, .firstSlot = 106, .firstContext = 1, .lastContext = 7,
                    .openersOnTheirPanel = true, .closing = PanelWalk::Closing::ItemClickLeavesTabPanels});
    EXPECT_EQ(m_panelsWalked, 176);
}

// The chart tools: tabs that mark themselves selected, drop-downs that toggle, one closing the other.
TEST_F(ContextTabsTest, ChartToolsTabsSelectThemselvesAndTheirDropDownsToggle)
{
    M& menu = ribbon(2);
    CButtonST* tab12 = menu.m_pTabButtons[11];
    click(tab12);
    ASSERT_TRUE(shown(menu.m_pPanels[151]));
    EXPECT_EQ(menu.m_nCurTab, 12);
    EXPECT_EQ(tab12->m_hBmpOut.pixel(1, 1) | 0xFF000000u, kInColour);
    EXPECT_EQ(menu.m_pItems[3029], item(menu, 151, 34));
    EXPECT_EQ(screenRect(menu.m_pItems[3029]).TopLeft(), CPoint(0, 56));

    click(item(menu, 151, 9));
    ASSERT_TRUE(shown(menu.m_pPanels[153]));
    EXPECT_EQ(menu.m_pPanels[153]->m_arChildren.size(), 42u);
    click(item(menu, 151, 9));
    EXPECT_FALSE(shown(menu.m_pPanels[153]));
    click(item(menu, 151, 22));
    // The drop-down covers item 23 below its opener, so the switch is the hook of item 23 itself.
    CButtonST* item23 = item(menu, 151, 23);
    item23->m_pfnOnClick(item23);
    EXPECT_FALSE(shown(menu.m_pPanels[161]));
    EXPECT_TRUE(shown(menu.m_pPanels[162]));
    click(item(menu, 162, 1));
    EXPECT_FALSE(shown(menu.m_pPanels[162]));
    EXPECT_TRUE(shown(menu.m_pPanels[151]));

    // Tab 11 hides the tab-12 panel and gives tab 12 its unselected look back.
    click(menu.m_pTabButtons[10]);
    EXPECT_FALSE(shown(menu.m_pPanels[151]));
    EXPECT_TRUE(shown(menu.m_pPanels[131]));
    EXPECT_EQ(menu.m_nCurTab, 11);
    EXPECT_EQ(tab12->m_hBmpOut.pixel(1, 1) | 0xFF000000u, kOutColour);
}

// Sub-menus on hover: those of the colour grids toggle, those in the drop-downs' hide list always open.
TEST_F(ContextTabsTest, RestingOnOpenersShowsAndSwapsTheSubMenus)
{
    M& menu = ribbon(2);
    click(menu.m_pTabButtons[11]);
    click(item(menu, 151, 11));
    ASSERT_TRUE(shown(menu.m_pPanels[155]));
    hover(item(menu, 155, 74));
    ASSERT_TRUE(shown(menu.m_pPanels[168]));
    CBkDialog* first = menu.m_pPanels[168];
    hover(item(menu, 155, 75));
    EXPECT_FALSE(shown(first));
    EXPECT_TRUE(shown(menu.m_pPanels[169]));
    hover(item(menu, 155, 20));  // a colour cell opens nothing and closes nothing
    EXPECT_TRUE(shown(menu.m_pPanels[169]));
    hover(item(menu, 155, 74));
    EXPECT_EQ(menu.m_pPanels[168], first);
    EXPECT_TRUE(shown(first));
    moveAway();
    hover(item(menu, 155, 74));  // a second rest on the same opener closes its sub-menu
    EXPECT_FALSE(shown(first));
    click(item(menu, 155, 75));  // a click on an opener opens its sub-menu as a rest does
    EXPECT_TRUE(shown(menu.m_pPanels[155]));
    EXPECT_TRUE(shown(menu.m_pPanels[169]));

    click(menu.m_pTabButtons[10]);
    click(item(menu, 131, 8));
    hover(item(menu, 136, 1));
    ASSERT_TRUE(shown(menu.m_pPanels[137]));
    EXPECT_EQ(screenRect(menu.m_pPanels[137]).TopLeft(), CPoint(524, 141));
    hover(item(menu, 136, 2));
    EXPECT_FALSE(shown(menu.m_pPanels[137]));
    EXPECT_TRUE(shown(menu.m_pPanels[138]));
    moveAway();
    hover(item(menu, 136, 2));  // in the drop-downs' list: it opens again, never toggles shut
    EXPECT_TRUE(shown(menu.m_pPanels[138]));
    click(item(menu, 131, 8));  // the drop-down closes with its sub-menu
    EXPECT_FALSE(shown(menu.m_pPanels[136]));
    EXPECT_FALSE(shown(menu.m_pPanels[138]));
}

// The drawing tools: the tab takes the selected look with its panel; the gallery sub-menu of 10_10 never
// toggles shut; the effect galleries always open.
TEST_F(ContextTabsTest, DrawingToolsSubMenusThatAlwaysOpen)
{
    M& menu = ribbon(5);
    click(menu.m_pTabButtons[9]);
    ASSERT_TRUE(shown(menu.m_pPanels[193]));
    EXPECT_EQ(menu.m_nCurTab, 10);
    click(item(menu, 193, 4));
    click(item(menu, 195, 1));
    ASSERT_TRUE(shown(menu.m_pPanels[196]));
    EXPECT_EQ(screenRect(menu.m_pPanels[196]).TopLeft(), CPoint(320, 104));
    EXPECT_TRUE(shown(menu.m_pPanels[195]));
    click(item(menu, 195, 1));
    EXPECT_TRUE(shown(menu.m_pPanels[196]));
    EXPECT_EQ(menu.m_pPanels[196]->m_arChildren.size(), 175u);

    click(item(menu, 196, 175));
    EXPECT_FALSE(shown(menu.m_pPanels[196]));
    EXPECT_FALSE(shown(menu.m_pPanels[195]));
    click(item(menu, 193, 14));
    hover(item(menu, 201, 3));
    ASSERT_TRUE(shown(menu.m_pPanels[204]));
    EXPECT_EQ(screenRect(menu.m_pPanels[204]).TopLeft(), CPoint(521, 128));
    moveAway();
    hover(item(menu, 201, 3));
    EXPECT_TRUE(shown(menu.m_pPanels[204]));
    hover(item(menu, 201, 4));
    EXPECT_FALSE(shown(menu.m_pPanels[204]));
    EXPECT_TRUE(shown(menu.m_pPanels[205]));
}

// SmartArt and PivotTable tools: tabs that toggle their panel, drop-downs that always open or toggle.
TEST_F(ContextTabsTest, SmartArtAndPivotTableTabsToggleAndTheirDropDownsKeepTheirOwnRules)
{
    M& smart = ribbon(6);
    CButtonST* tab11 = smart.m_pTabButtons[10];
    click(tab11);
    ASSERT_TRUE(shown(smart.m_pPanels[256]));
    click(tab11);
    EXPECT_FALSE(shown(smart.m_pPanels[256]));
    click(tab11);
    EXPECT_TRUE(shown(smart.m_pPanels[256]));
    click(item(smart, 256, 11));
    click(item(smart, 256, 11));
    EXPECT_TRUE(shown(smart.m_pPanels[259]));
    hover(item(smart, 259, 75));
    EXPECT_TRUE(shown(smart.m_pPanels[260]));
    EXPECT_TRUE(shown(smart.m_pPanels[259]));
    click(item(smart, 256, 22));
    EXPECT_FALSE(shown(smart.m_pPanels[260]));
    EXPECT_TRUE(shown(smart.m_pPanels[277]));
    click(item(smart, 256, 22));
    EXPECT_FALSE(shown(smart.m_pPanels[277]));
    click(item(smart, 256, 24));
    ASSERT_TRUE(shown(smart.m_pPanels[287]));
    EXPECT_EQ(smart.m_pPanels[287]->m_arChildren.size(), 50u);

    newQuestion();
    M& pivot = ribbon(7);
    click(pivot.m_pTabButtons[9]);
    click(item(pivot, 238, 13));
    ASSERT_TRUE(shown(pivot.m_pPanels[240]));
    click(item(pivot, 238, 13));
    EXPECT_TRUE(shown(pivot.m_pPanels[240]));
    click(item(pivot, 238, 14));
    EXPECT_FALSE(shown(pivot.m_pPanels[240]));
    EXPECT_TRUE(shown(pivot.m_pPanels[241]));
    click(pivot.m_pTabButtons[10]);
    EXPECT_FALSE(shown(pivot.m_pPanels[238]));
    EXPECT_FALSE(shown(pivot.m_pPanels[241]));
    click(item(pivot, 245, 1));
    EXPECT_TRUE(shown(pivot.m_pPanels[246]));
    click(item(pivot, 245, 1));
    EXPECT_FALSE(shown(pivot.m_pPanels[246]));
}

// The picture, table and header-and-footer tools, each through its tab and a drop-down.
TEST_F(ContextTabsTest, PictureTableAndHeaderFooterToolsOpenTheirDropDowns)
{
    M& picture = ribbon(1);
    click(picture.m_pTabButtons[9]);
    EXPECT_EQ(picture.m_nCurTab, 10);
    click(item(picture, 106, 18));
    ASSERT_TRUE(shown(picture.m_pPanels[112]));
    EXPECT_EQ(picture.m_pPanels[112]->m_arChildren.size(), 83u);
    hover(item(picture, 112, 81));
    EXPECT_TRUE(shown(picture.m_pPanels[113]));
    click(item(picture, 113, 1));
    EXPECT_FALSE(shown(picture.m_pPanels[113]));
    EXPECT_FALSE(shown(picture.m_pPanels[112]));
    click(item(picture, 106, 19));
    hover(item(picture, 122, 3));
    EXPECT_TRUE(shown(picture.m_pPanels[117]));
    EXPECT_EQ(screenRect(picture.m_pPanels[117]).TopLeft(), CPoint(728, 129));

    newQuestion();
    M& table = ribbon(4);
    click(table.m_pTabButtons[9]);
    EXPECT_EQ(table.m_nCurTab, 10);
    click(item(table, 189, 24));
    ASSERT_TRUE(shown(table.m_pPanels[192]));
    EXPECT_EQ(screenRect(table.m_pPanels[192]).TopLeft(), CPoint(466, 112));  // shifted left and raised to end on the stage
    click(item(table, 189, 6));
    EXPECT_FALSE(shown(table.m_pPanels[192]));
    EXPECT_TRUE(shown(table.m_pPanels[190]));

    newQuestion();
    M& header = ribbon(3);
    click(header.m_pTabButtons[9]);
    EXPECT_EQ(header.m_nCurTab, 10);
    click(item(header, 289, 1));
    ASSERT_TRUE(shown(header.m_pPanels[290]));
    EXPECT_EQ(screenRect(header.m_pItems[8655]).TopLeft(), CPoint(4 + 2, 140 - 17 + 552));  // its menu raised to end on the stage
    click(item(header, 289, 2));
    EXPECT_FALSE(shown(header.m_pPanels[290]));
    EXPECT_TRUE(shown(header.m_pPanels[291]));
}

TEST_F(ContextTabsTest, WithoutARibbonTheCallbacksChangeNothing)
{
    M& menu = ribbon(2);
    click(menu.m_pTabButtons[11]);
    g_pfnGetMenu_Excel07Main = [] { return static_cast<M*>(nullptr); };
    EXPECT_EQ(M::OnOpenPanel_Tubiao_12_09(nullptr), 0);
    EXPECT_EQ(M::OnTab_Tubiao_10(nullptr), 0);
    EXPECT_EQ(menu.m_pPanels[153], nullptr);
    EXPECT_EQ(menu.m_pPanels[128], nullptr);
    EXPECT_TRUE(shown(menu.m_pPanels[151]));
}

// Every item slot the tool tabs name: after its builder it holds item k of that panel, on the panel, with
// its picture. Where two builders share the slot, the one that ran last holds it.
TEST_F(ContextTabsTest, NamedSlotsHoldTheirItemsWithTheirPicturesAfterTheirBuilders)
{
    const ribbon::RibbonModel& model = spreadsheetModel();
    struct Case {
        std::vector<const char*> builders;  // run in order; the last holds the slot
        int slot;
        int item;
    };
    const Case cases[] = {
        {{"Tubiao_12"}, 3029, 34},
        {{"Tubiao_12", "02_05_ForTubiao_11_05"}, 3006, 175},
        {{"02_05_ForTubiao_11_05", "Tubiao_12"}, 2996, 1},
        {{"02_05_ForTubiao_11_05", "Tubiao_11_08_02"}, 2937, 5},
        {{"Tubiao_12_19", "Tubiao_12_18"}, 3354, 37},
        {{"Tubiao_12_18", "Tubiao_12_19"}, 3338, 1},
        {{"Ymyj_10_01"}, 8655, 24},
        {{"Ymyj_10_02"}, 8679, 24},
        {{"Image_10_18"}, 1884, 13},
        {{"Image_10_18"}, 1944, 79},
        {{"Image_10_18"}, 1946, 81},
        {{"02_05_ForImage_10_17", "Image_10_16"}, 1718, 25},
        {{"Image_10_16", "02_05_ForImage_10_17"}, 1718, 1},
        {{"Image_10_18", "02_05_ForImage_10_17"}, 1880, 163},
        {{"Art_10_10", "Art_10_09"}, 4790, 156},
        {{"01_34_ForTable_10_24", "Art_10"}, 4603, 1},
        {{"01_34_ForTable_10_24"}, 4584, 82},
        {{"Smart_10_22", "Smart_11"}, 6938, 1},
        {{"Smart_11", "Smart_10_22"}, 6938, 15},
        {{"Smart_11_22", "Smart_11_22_11"}, 8073, 9},
        {{"Smart_11_10", "02_05_ForSmart_11_02"}, 7013, 51},
    };
    std::map<std::string, QSize> sizes;
    for (const ribbon::PictureSpec& picture : M::Pictures())
        sizes[QString::fromStdString(picture.name).toLower().toStdString()] = picture.size;
    for (const Case& c : cases) {
        newQuestion();
        M& menu = ribbon(0);
        for (const char* key : c.builders) {
            const int row = panelRowIndex(model, key);
            ASSERT_GE(row, 0) << key;
            (menu.*M::Builders()[std::size_t(row)])();
        }
        const ribbon::PanelRow& holder = model.panels[std::size_t(panelRowIndex(model, c.builders.back()))];
        CButtonST* button = menu.m_pItems[c.slot];
        ASSERT_NE(button, nullptr) << c.slot;
        EXPECT_EQ(button, item(menu, holder.slot, c.item)) << c.slot;
        const CRect panel = screenRect(menu.m_pPanels[holder.slot]);
        const CRect at = screenRect(button);
        EXPECT_TRUE(panel.left <= at.left && panel.top <= at.top && at.right <= panel.right && at.bottom <= panel.bottom)
            << c.slot;
        const ribbon::ItemPlace place = ribbon::expandLayout(holder, model.mainFolder)[std::size_t(c.item - 1)];
        const QSize size = sizes[QString::fromStdString(place.picture + "_in.jpg").toLower().toStdString()];
        EXPECT_FALSE(size.isEmpty()) << place.picture;
        EXPECT_EQ(button->m_hBmpIn.size(), size) << c.slot;
        EXPECT_EQ(button->m_hBmpIn.pixel(1, 1) | 0xFF000000u, kInColour) << c.slot;
    }
}

// The tables against the program's description: hide lists, item runs and counts, example positions.
#include "RibbonOracle.h"
#include "RibbonModels.h"
#include "TableChecks.h"

#include "CMenu_Excel07Main.h"
#include "CMenu_PPT07Main.h"
#include "CommonArchives.h"
#include "Globals.h"
#include "KM.h"
#include "MenuHeadings.h"
#include "RibbonPictures.h"

#include <QRect>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using namespace ribbontest;

// Set equality reports an error both ways: a slot the tables leave out of a list and a slot they
// put in without the oracle naming it. Both sides pass through the same filter, so slots outside
// the main tabs and views play no part here; the next test takes those in, though it asks for
// membership and not equality.
TEST(RibbonTables, TheHideListsOfTheMainTabsAndViewsAreTheProgramsOwn)
{
    // The lists are numbered from 1 to 3, the same numbers hideListOf gives for a panel row, so a
    // loop from 0 would ask for a list that no row belongs to.
    for (int level = 1; level <= 3; ++level) {
        // A set forgets order and repetition: the tables may give a list's slots in another order,
        // or one slot twice, and still match.
        std::set<int> derived;
        for (short slot : CMenu_PPT07Main::Tables().hideList(level))
            if (isMainOrViewSlot(slot))
                derived.insert(slot);
        // The oracle's list covers more than the main tabs and views, or may come to; without the
        // filter on this side too, each such slot would show as missing from the derived set.
        std::set<int> expected;
        for (int slot : oracleHideList(level))
            if (isMainOrViewSlot(slot))
                expected.insert(slot);
        // An EXPECT rather than an ASSERT, so that a difference in list 1 doesn't hide the state
        // of lists 2 and 3 in the same run.
        EXPECT_EQ(derived, expected) << "list " << level;
    }
}

// Membership is checked from two sides. The first loop goes by panel rows and tests the level
// hideListOf works out for each; the second goes by the finished lists and tests what ended up in
// them. Neither notices an oracle slot that the tables lack: for main tabs and views the test
// before this one does.
TEST(RibbonTables, EveryPanelLiesInTheHideListOfItsSlot)
{
    // A row whose level is worked out wrongly fails here even when its slot is right, because the
    // slot is looked up in the list of that level. A key such as 01_44_04 gives 3, so its slot has
    // to stand in the oracle's list 3.
    for (const ribbon::PanelRow& r : presentationModel().panels)
        EXPECT_TRUE(oracleHideList(ribbon::hideListOf(r)).contains(r.slot)) << r.key << " slot " << r.slot;
    // This also catches a slot in a finished list that doesn't come from a panel row of the model,
    // which the loop above cannot see.
    for (int level = 1; level <= 3; ++level)
        for (short slot : CMenu_PPT07Main::Tables().hideList(level))
            EXPECT_TRUE(oracleHideList(level).contains(slot)) << "list " << level << " slot " << slot;
}

// Each panel's items take a run of slots in one array common to the whole ribbon, so two panels
// whose runs cross would overwrite each other's buttons there. The test lays out every row, notes
// who claims each slot and compares the slots claimed more than once with the runs that are meant
// to be shared.
TEST(RibbonTables, ItemRunsStayInTheirRangesAndOverlapOnlyInTheSharedRuns)
{
    // Holds the key of the row that claimed a slot first; later claims leave it as it is.
    std::map<int, std::string> owner;
    // Slots claimed again, each with the keys of the panels concerned. A row that claims one of
    // its own slots twice leaves a set with a single key, since both keys are the same.
    std::map<int, std::set<std::string>> shared;
    for (const ribbon::PanelRow& r : presentationModel().panels) {
        // Whether a row is a contextual one is read from its panel slot, once per row. Each of its
        // items must then fall on the same side of the division of the item slots, so a run that
        // spills from one range into the other fails at the first item across.
        const bool context = isContextPanelSlot(r.slot);
        // Just the slot of each place is used here, not its picture, so no picture folder is
        // handed in.
        for (const ribbon::ItemPlace& item : ribbon::expandLayout(r, nullptr)) {
            // The layout numbers a row's slots relative to the row; adding firstItem gives the
            // index in the ribbon's item array, which is what panels can collide on.
            const int slot = r.firstItem + item.slot;
            EXPECT_EQ(isContextItemSlot(slot), context) << r.key << " item " << slot;
            // kItemSlots is the size of the array, so the highest slot allowed is one less; a run
            // that ends exactly at kItemSlots already fails.
            EXPECT_LT(slot, CMenu_PPT07Main::kItemSlots) << r.key;
            // emplace doesn't replace an existing entry. On a second claim it returns the first
            // owner's entry with fresh false, which is how both keys are at hand for the shared
            // map.
            auto [it, fresh] = owner.emplace(slot, r.key);
            if (!fresh)
                shared[slot] = {it->second, r.key};
        }
    }
    // The comparison is exact: an overlap the oracle doesn't name fails, and so does a named
    // overlap that no longer happens, for instance after one of the two runs was moved. The keys
    // must match as well as the slots.
    EXPECT_EQ(shared, panelsOfSharedSlots(oracleSharedRuns()));
}

// The counts are written out by hand as a second source beside the table. When a row gains or
// loses an item, its number here has to change with it.
TEST(RibbonTables, PanelsHaveTheirItemCounts)
{
    // The count is that of the slots a row lays out, not of the entries a user sees: Smart_11_13
    // stands here with 50, while a later test finds its eighth item not shown. A key entered twice
    // by mistake keeps its first count and adds nothing to the map's size.
    const std::map<std::string, int> counts {
        {"01", 48}, {"02", 25}, {"03", 18}, {"04", 20}, {"05", 17}, {"06", 20}, {"07", 21},
        {"08", 11}, {"08_04", 5}, {"08_05", 3}, {"08_06", 6}, {"08_07", 2}, {"08_08", 3}, {"09", 13},
        {"01_01", 4}, {"01_06", 14}, {"01_07", 9}, {"01_10", 19}, {"01_11", 21}, {"01_20", 6}, {"01_21", 5},
        {"01_22", 71}, {"01_24", 9}, {"01_25", 9}, {"01_28", 6}, {"01_29", 6}, {"01_30", 4}, {"01_36", 4},
        {"01_37", 21}, {"01_39", 169}, {"01_47", 2}, {"01_48", 3}, {"02_01", 83}, {"02_04", 2},
        {"01_39_For02_05", 169}, {"02_10", 2}, {"02_12", 30}, {"02_17", 2}, {"02_18", 4}, {"02_25", 37},
        {"03_02", 2}, {"03_12", 23}, {"03_13", 8}, {"03_14", 20}, {"03_15", 14}, {"03_18", 28},
        {"01_40", 10}, {"01_40_08", 12}, {"01_40_09", 5}, {"01_41", 43}, {"01_41_07", 12}, {"01_42", 75},
        {"01_42_11", 28}, {"01_42_12", 25}, {"01_43", 75}, {"01_43_10", 10}, {"01_43_11", 9}, {"01_43_12", 12},
        {"01_44", 7}, {"01_44_01", 14}, {"01_44_02", 23}, {"01_44_03", 10}, {"01_44_04", 26}, {"01_44_04_06", 26},
        {"01_44_05", 7}, {"01_44_06", 14}, {"01_44_07", 27},
        {"04_02", 5}, {"04_10", 22}, {"04_11", 3}, {"04_16", 38}, {"05_03", 1}, {"05_09", 6}, {"06_12", 3},
        {"06_15", 3}, {"07_20", 3},
        {"Muban_10", 19}, {"Muban_10_07", 10}, {"Muban_10_10", 28}, {"Muban_10_11", 23}, {"Muban_10_12", 8},
        {"Muban_10_13", 20}, {"Muban_10_14", 14}, {"Muban_10_18", 2},
        {"MubanJy_10", 16}, {"MubanJy_10_02", 2}, {"MubanJy_10_03", 2}, {"MubanJy_10_04", 7}, {"MubanJy_10_09", 28},
        {"MubanJy_10_10", 23}, {"MubanJy_10_11", 9}, {"MubanJy_10_12", 20}, {"MubanJy_10_13", 14},
        {"MubanBz_10", 17}, {"MubanBz_10_02", 2}, {"MubanBz_10_03", 2}, {"MubanBz_10_10", 28}, {"MubanBz_10_11", 23},
        {"MubanBz_10_12", 8}, {"MubanBz_10_13", 20}, {"MubanBz_10_14", 14},
        {"Print_10", 9}, {"Print_10_02", 7}, {"Print_10_02_02", 3}, {"Print_10_02_07", 2}, {"Print_10_03", 9},
        {"Print_10_04", 2},
        {"Image_10", 28}, {"Image_10_01", 10}, {"Image_10_02", 50}, {"Image_10_03", 21}, {"Image_10_03_05", 71},
        {"Image_10_16", 28}, {"02_05", 169}, {"Image_10_18", 76}, {"Tubiao_12_11_11_ForImage_10_18_11", 50},
        {"Tubiao_12_11_12_ForImage_10_18_12", 50}, {"Tubiao_12_12_01_ForImage_10_19_01", 14},
        {"Tubiao_12_12_02_ForImage_10_19_02", 20}, {"Tubiao_12_12_03_ForImage_10_19_03", 20},
        {"Tubiao_12_12_04_ForImage_10_19_04", 26}, {"Tubiao_12_12_05_ForImage_10_19_05", 7},
        {"Tubiao_12_12_06_ForImage_10_19_06", 14}, {"Tubiao_12_12_07_ForImage_10_19_07", 23}, {"Image_10_19", 7},
        {"Image_10_20", 2}, {"Image_10_21", 2}, {"Excel07Main_03_26", 11}, {"Image_10_23", 3}, {"Image_10_24", 5},
        {"Tubiao_10", 19}, {"Tubiao_10_10", 11}, {"Tubiao_10_18", 48},
        {"Tubiao_11", 21}, {"Tubiao_11_01", 8}, {"Excel07Main_02_05_ForTubiao_11_05", 175}, {"Tubiao_11_06", 2},
        {"Tubiao_11_07", 4}, {"Tubiao_11_08", 2}, {"Tubiao_11_08_01", 3}, {"Tubiao_11_08_02", 5}, {"Tubiao_11_09", 8},
        {"Tubiao_11_10", 6}, {"Tubiao_11_11", 4}, {"Tubiao_11_12", 3}, {"Tubiao_11_12_01", 5}, {"Tubiao_11_12_02", 7},
        {"Tubiao_11_12_03", 5}, {"Tubiao_11_13", 3}, {"Tubiao_11_13_01", 5}, {"Tubiao_11_13_02", 5},
        {"Tubiao_11_13_03", 5}, {"Tubiao_11_14", 3}, {"Tubiao_11_18", 6}, {"Tubiao_11_21", 5},
        {"Tubiao_12", 34}, {"Tubiao_12_01", 87}, {"Tubiao_12_09", 42}, {"Tubiao_12_18", 37}, {"Tubiao_12_22", 2},
        {"Tubiao_12_23", 2}, {"Tubiao_12_25", 11}, {"Tubiao_12_26", 3}, {"Tubiao_12_27", 5},
        {"Tubiao_12_10", 76}, {"Tubiao_12_11", 76}, {"Tubiao_12_12", 7}, {"Tubiao_12_10_12", 28},
        {"Tubiao_12_10_13", 25}, {"Tubiao_12_11_11", 10}, {"Tubiao_12_11_12", 9}, {"Tubiao_12_12_01", 14},
        {"Tubiao_12_12_02", 20}, {"Tubiao_12_12_03", 20}, {"Tubiao_12_12_04", 26}, {"Tubiao_12_12_05", 7},
        {"Tubiao_12_12_06", 14}, {"Tubiao_12_12_07", 23},
        {"Tubiao_12_19", 76}, {"Tubiao_12_20", 75}, {"Tubiao_12_21", 6}, {"Tubiao_12_19_11", 15},
        {"Tubiao_12_10_13_ForTubiao_12_19_13", 25}, {"Tubiao_12_11_11_ForTubiao_12_20_11", 50},
        {"Tubiao_12_11_12_ForTubiao_12_20_12", 50}, {"Tubiao_12_21_01", 23}, {"Tubiao_12_21_02", 10},
        {"Tubiao_12_21_03", 26}, {"Tubiao_12_21_04", 14}, {"Tubiao_12_21_05", 26}, {"Tubiao_12_21_06", 29},
        {"Table_10", 26}, {"Table_10_14", 50}, {"Table_10_16", 37}, {"Table_10_21", 21}, {"Table_10_22", 22},
        {"Table_10_23", 71}, {"Table_10_26", 57},
        {"Table_10_13", 76}, {"Table_10_13_11", 28}, {"Table_10_13_12", 25}, {"Table_10_13_13", 73}, {"Table_10_15", 50},
        {"Table_10_15_01", 13}, {"Table_10_15_02", 23}, {"Table_10_15_03", 10}, {"Table_10_17", 75},
        {"Table_10_17_11", 15}, {"Table_10_17_12", 25}, {"Table_10_18", 74}, {"Table_10_18_10", 50},
        {"Table_10_18_11", 50}, {"Table_10_19", 50}, {"Table_10_19_01", 23}, {"Table_10_19_02", 10},
        {"Table_10_19_03", 26}, {"Table_10_19_04", 14}, {"Table_10_19_05", 26}, {"Table_10_19_06", 29},
        {"Table_11", 28}, {"Table_11_01", 3}, {"Table_11_03", 3}, {"Table_11_20", 6}, {"Table_11_21", 5},
        {"Table_11_25", 2}, {"Table_11_26", 2}, {"Table_11_28", 12},
        {"Art_10", 32}, {"Art_10_09", 175}, {"Art_10_10", 4}, {"Excel07Main_02_05_ForArt_10_10_01", 175},
        {"Art_10_11", 2}, {"Art_10_17", 42}, {"Art_10_27", 30}, {"Art_10_32", 2}, {"Art_10_33", 2},
        {"Art_10_35", 11}, {"Art_10_36", 3}, {"Art_10_37", 5},
        {"Art_10_18", 76}, {"Art_10_19", 76}, {"Art_10_20", 7}, {"Tubiao_12_10_12_ForArt_10_18_12", 28},
        {"Tubiao_12_10_13_ForArt_10_18_13", 25}, {"Tubiao_12_11_11_ForArt_10_19_11", 50},
        {"Tubiao_12_11_12_ForArt_10_19_12", 50}, {"Tubiao_12_11_13_ForArt_10_19_13", 50}, {"Art_10_20_01", 14},
        {"Art_10_20_02", 20}, {"Art_10_20_03", 20}, {"Art_10_20_04", 26}, {"Art_10_20_05", 7}, {"Art_10_20_06", 14},
        {"Art_10_20_07", 23},
        {"Art_10_28", 76}, {"Art_10_29", 75}, {"Art_10_29_11", 50}, {"Art_10_30", 6}, {"Art_10_30_01", 23},
        {"Art_10_30_02", 10}, {"Art_10_30_03", 26}, {"Art_10_30_04", 14}, {"Art_10_30_05", 26}, {"Art_10_30_06", 29},
        {"Smart_10", 23}, {"Smart_10_01", 5}, {"Smart_10_13", 33}, {"Smart_10_14", 38}, {"Smart_10_22", 15},
        {"Smart_11", 25}, {"Excel07Main_02_05_ForSmart_11_02", 175}, {"Smart_11_10", 42}, {"Smart_11_20", 30},
        {"Smart_11_25", 50}, {"Smart_11_26", 50},
        {"Smart_11_11", 76}, {"Tubiao_12_10_12_ForSmart_11_11_12", 28}, {"Smart_11_11_13", 25},
        {"Tubiao_12_11_ForSmart_11_12", 76}, {"Smart_11_12_11", 50}, {"Smart_11_12_12", 50}, {"Smart_11_13", 50},
        {"Smart_11_13_01", 14}, {"Smart_11_13_02", 20}, {"Smart_11_13_03", 20}, {"Smart_11_13_04", 26},
        {"Smart_11_13_05", 7}, {"Smart_11_13_06", 14}, {"Smart_11_13_07", 23},
        {"Smart_11_21", 76}, {"Smart_11_21_12", 15}, {"Smart_11_21_13", 25}, {"Smart_11_22", 75},
        {"Smart_11_22_11", 50}, {"Smart_11_22_12", 50}, {"Smart_11_23", 50}, {"Smart_11_23_01", 23},
        {"Smart_11_23_02", 10}, {"Smart_11_23_03", 26}, {"Smart_11_23_04", 14}, {"Smart_11_23_05", 26},
        {"Smart_11_23_06", 29},
        {"Ymyj_10", 17}, {"Ymyj_10_01", 24}, {"Ymyj_10_02", 24},
        {"Sjtsb_10", 23}, {"Sjtsb_10_02", 3}, {"Sjtsb_10_13", 5}, {"Sjtsb_10_14", 2}, {"Sjtsb_10_15", 2},
        {"Sjtsb_10_16", 5}, {"Sjtsb_10_19", 4}, {"Sjtsb_11", 18}, {"Sjtsb_11_01", 3}, {"Sjtsb_11_02", 4},
        {"Sjtsb_11_03", 3}, {"Sjtsb_11_04", 2}, {"Sjtsb_11_18", 52},
        {"Sound_10", 14}, {"Movie_10", 15}, {"Heibai_10", 11},
    };
    // The loop below goes by this map, so it would pass silently over a new panel row that has no
    // count. Comparing the sizes first makes such a row fail.
    EXPECT_EQ(counts.size(), presentationModel().panels.size()) << "a panel without its count";
    for (auto [key, count] : counts)
        EXPECT_EQ(ribbon::itemCount(panelRow(presentationModel(), key)), count) << key;
}

// Positions come out of run lengths and gaps, so one wrong step shifts everything after it. The
// cases are therefore samples, many of them the last item of a panel, whose place depends on the
// steps before it, or a pair on either side of a change in the step.
TEST(RibbonTables, ItemsLieWhereTheDescriptionPutsThem)
{
    // The first number is the item's place in its panel, counted from 1: 48 in panel 01 is its
    // last. Its x and y follow. In Image_10_02, item 10 lies at y 404 and item 11 at 442, a step
    // of 38, whereas from there the step is 44: 442 + 39 * 44 = 2158, the y of item 50.
    // Table_10_14 has a similar change, 20 from item 5 to 6 and 25 from item 12 to 13.
    const ItemCase cases[] = {
        {"01", 1, 4, 6, 1001, "menu_PPT07main\\btn_01_01"},
        {"01", 48, 860, 50, 1048, "menu_PPT07main\\btn_01_48"},
        {"02", 25, 832, 50, 1026, "menu_PPT07main\\btn_02_25"},
        {"04", 20, 1160, 14, 1023, "menu_PPT07main\\btn_04_20"},
        {"07", 21, 818, 6, 1027, "menu_PPT07main\\btn_07_21"},
        {"08", 11, 321, 422, 1018, "menu_PPT07main\\btn_08_11"},
        {"08_04", 5, 2, 286, 1006, "menu_PPT07main\\btn_08_04_05"},
        {"08_06", 6, 2, 352, 1007, "menu_PPT07main\\btn_08_06_06"},
        {"09", 10, 2, 253, 1018, "menu_PPT07main\\btn_09_10"},
        {"09", 13, 2, 334, 1021, "menu_PPT07main\\btn_09_13"},
        {"Image_10", 16, 571, 49, 1017, "menu_image\\btn_10_16"},
        {"Image_10", 28, 1006, 86, 1029, "menu_image\\btn_10_28"},
        {"Image_10_01", 10, 4, 404, 1011, "menu_image\\btn_10_01_10"},
        {"Image_10_02", 10, 4, 404, 1011, "menu_image\\btn_10_02_10"},
        {"Image_10_02", 11, 4, 442, 1012, "menu_image\\btn_10_02_11"},
        {"Image_10_02", 50, 4, 2158, 1051, "menu_image\\btn_10_02_50"},
        {"Image_10_03", 4, 90, 95, 1004, "menu_image\\btn_10_03_0203"},
        {"Image_10_03", 21, 2, 302, 1007, "menu_image\\btn_10_03_06"},
        {"Image_10_16", 22, 2, 170, 1005, "menu_image\\btn_10_16_0401"},
        {"02_05", 1, 2, 24, 1002, "menu_PPT07main\\btn_01_39_0101"},
        {"Image_10_18", 1, 2, 2, 1002, "menu_tubiao\\btn_12_11_01"},
        {"Image_10_18", 71, 157, 164, 1011, "Menu_Excel07Main\\btn_01_14_0810"},
        {"Image_10_18", 72, 2, 181, 1010, "menu_tubiao\\btn_12_11_09"},
        {"Tubiao_12_11_12_ForImage_10_18_12", 50, 2, 786, 1051, "menu_image\\btn_10_18_11_50"},
        {"Tubiao_12_12_03_ForImage_10_19_03", 2, 2, 106, 1003, "menu_tubiao\\btn_12_12_03_0201"},
        {"Tubiao_12_12_03_ForImage_10_19_03", 20, 2, 468, 1010, "menu_tubiao\\btn_12_12_03_08"},
        {"Tubiao_12_12_07_ForImage_10_19_07", 23, 2, 468, 1009, "menu_tubiao\\btn_12_12_07_08"},
        {"Image_10_19", 7, 2, 266, 1008, "menu_tubiao\\btn_12_12_07"},
        {"Image_10_24", 5, 2, 100, 1006, "Menu_Excel07Main\\btn_03_28_05"},
        {"Tubiao_10", 19, 932, 7, 1020, "menu_tubiao\\btn_10_19"},
        {"Tubiao_10_10", 11, 58, 174, 1003, "menu_tubiao\\btn_10_10_0402"},
        {"Tubiao_10_18", 24, 653, 114, 1009, "menu_tubiao\\btn_10_18_0308"},
        {"Tubiao_11", 21, 830, 50, 1022, "menu_tubiao\\btn_11_21"},
        {"Tubiao_11_06", 2, 2, 27, 1003, "Menu_Excel07Main\\btn_02_16_02"},
        {"Excel07Main_02_05_ForTubiao_11_05", 91, 162, 282, 1010, "Menu_Excel07Main\\btn_02_05_0909"},
        {"Excel07Main_02_05_ForTubiao_11_05", 100, 102, 302, 1007, "Menu_Excel07Main\\btn_02_05_1006"},
        {"Excel07Main_02_05_ForTubiao_11_05", 175, 222, 558, 1013, "Menu_Excel07Main\\btn_02_05_1812"},
        {"Tubiao_11_13_03", 1, 2, 2, 1003, "menu_tubiao\\btn_11_13_03_01"},
        {"Tubiao_11_14", 3, 0, 116, 1004, "menu_tubiao\\btn_11_14_03"},
        {"Tubiao_12", 34, 0, 0, 1035, "menu_tubiao\\btn_12_34"},
        {"Tubiao_12_01", 87, 2, 1808, 1088, "menu_tubiao\\btn_11_01_87"},
        {"Tubiao_12_18", 21, 114, 194, 1004, "Menu_Excel07Main\\btn_02_18_0403"},
        {"Tubiao_12_18", 37, 2, 388, 1008, "menu_tubiao\\btn_12_18_07"},
        {"Tubiao_12_10", 75, 2, 256, 1013, "menu_tubiao\\btn_12_10_12"},
        {"Tubiao_12_11", 71, 157, 164, 1011, "Menu_Excel07Main\\btn_01_14_0810"},
        {"Tubiao_12_11", 72, 2, 181, 1010, "menu_tubiao\\btn_12_11_09"},
        {"Tubiao_12_10_13", 25, 2, 530, 1002, "menu_tubiao\\btn_12_10_13_0701"},
        {"Tubiao_12_12_03", 2, 2, 106, 1003, "menu_tubiao\\btn_12_12_03_0201"},
        {"Tubiao_12_20", 75, 2, 256, 1013, "menu_tubiao\\btn_12_11_12"},
        {"Tubiao_12_11_11_ForTubiao_12_20_11", 10, 2, 200, 1011, "menu_image\\btn_10_18_10_10"},
        {"Tubiao_12_11_11_ForTubiao_12_20_11", 50, 2, 1080, 1051, "menu_image\\btn_10_18_10_50"},
        {"Tubiao_12_19_11", 15, 2, 231, 1002, "menu_tubiao\\btn_12_19_12_0501"},
        {"Tubiao_12_21_05", 26, 2, 546, 1010, "menu_tubiao\\btn_12_12_07_09"},
        {"Table_10", 20, 733, 85, 1021, "menu_Table\\btn_10_20"},
        {"Table_10", 26, 594, 49, 1027, "menu_Table\\btn_10_26"},
        {"Table_10_14", 5, 2, 107, 1006, "menu_Table\\btn_10_14_05"},
        {"Table_10_14", 6, 2, 127, 1007, "menu_Table\\btn_10_14_06"},
        {"Table_10_14", 12, 2, 277, 1013, "menu_Table\\btn_10_14_12"},
        {"Table_10_14", 13, 2, 302, 1014, "menu_Table\\btn_10_14_13"},
        {"Table_10_16", 37, 2, 388, 1008, "menu_tubiao\\btn_12_18_07"},
        {"Table_10_23", 70, 211, 141, 1011, "Menu_Excel07Main\\btn_01_14_0810"},
        {"Table_10_23", 71, 2, 158, 1009, "menu_Table\\btn_10_23_08"},
        {"Table_10_26", 5, 292, 26, 1006, "menu_Table\\btn_10_26_0105"},
        {"Table_10_26", 56, 437, 478, 1008, "menu_Table\\btn_10_26_0807"},
        {"Table_10_26", 57, 2, 543, 1010, "menu_Table\\btn_10_26_09"},
        {"Table_10_13", 76, 2, 284, 1014, "menu_Table\\btn_10_13_13"},
        {"Table_10_13_11", 12, 2, 183, 1002, "menu_tubiao\\btn_12_10_12_0401"},
        {"Table_10_13_13", 73, 2, 209, 1011, "menu_Table\\btn_10_13_10"},
        {"Table_10_15_01", 1, 2, 26, 1001, "menu_PPT07main\\btn_01_44_06_0101"},
        {"Table_10_15_01", 13, 170, 218, 1004, "menu_PPT07main\\btn_01_44_06_0404"},
        {"Table_10_15_02", 23, 2, 550, 1010, "menu_PPT07main\\btn_01_44_02_09"},
        {"Table_10_18", 3, 37, 28, 1004, "Menu_Excel07Main\\btn_01_14_0203"},
        {"Table_10_18", 70, 154, 141, 1011, "Menu_Excel07Main\\btn_01_14_0810"},
        {"Table_10_18", 71, 2, 158, 1009, "menu_Table\\btn_10_18_08"},
        {"Table_11", 13, 488, 51, 1014, "menu_Table\\btn_11_13"},
        {"Table_11_21", 5, 2, 394, 1006, "menu_Table\\btn_11_21_05"},
        {"Table_11_28", 12, 2, 285, 1013, "menu_Table\\btn_11_28_12"},
        {"Art_10", 1, 132, 9, 1002, "Menu_Art\\btn_10_07"},
        {"Art_10", 32, 956, 86, 1033, "Menu_Art\\btn_10_38"},
        {"Art_10_09", 107, 2, 322, 1002, "Menu_Excel07Main\\btn_02_05_1101"},
        {"Art_10_09", 175, 222, 558, 1013, "Menu_Excel07Main\\btn_02_05_1812"},
        {"Excel07Main_02_05_ForArt_10_10_01", 1, 2, 27, 1002, "Menu_Excel07Main\\btn_02_05_0101"},
        {"Art_10_17", 40, 226, 282, 1006, "Menu_art\\btn_02_38_0605"},
        {"Art_10_19", 67, 89, 164, 1007, "Menu_Excel07Main\\btn_01_14_0806"},
        {"Art_10_19", 76, 2, 281, 1014, "Menu_tubiao\\btn_12_11_13"},
        {"Art_10_20_01", 14, 2, 278, 1006, "Menu_Tubiao\\btn_12_12_01_05"},
        {"Art_10_20_02", 2, 2, 106, 1002, "Menu_Tubiao\\btn_12_12_02_0201"},
        {"Art_10_20_03", 2, 2, 106, 1003, "Menu_Tubiao\\btn_12_12_03_0201"},
        {"Art_10_29", 11, 157, 52, 1011, "Menu_Excel07Main\\btn_01_14_0210"},
        {"Art_10_29", 75, 2, 256, 1013, "Menu_tubiao\\btn_12_11_12"},
        {"Art_10_29_11", 50, 2, 1080, 1051, "Menu_Art\\btn_10_29_11_Art_50"},
        {"Art_10_30_03", 21, 46, 226, 1003, "Menu_Tubiao\\btn_12_21_03_0502"},
        {"Art_10_30_05", 20, 2, 410, 1002, "Menu_Tubiao\\btn_12_12_07_0701"},
        {"Art_10_30_05", 26, 2, 546, 1010, "Menu_Tubiao\\btn_12_12_07_09"},
        {"Smart_10_13", 32, 74, 282, 1003, "Menu_Smart\\btn_10_13_0602"},
        {"Smart_10_13", 33, 2, 340, 1008, "Menu_Smart\\btn_10_13_07"},
        {"Smart_10_14", 4, 2, 106, 1002, "Menu_Smart\\btn_10_14_0201"},
        {"Smart_10_22", 15, 2, 218, 1007, "Menu_Smart\\btn_10_22_06"},
        {"Smart_11", 14, 440, 86, 1015, "Menu_Smart\\btn_11_14"},
        {"Excel07Main_02_05_ForSmart_11_02", 47, 142, 178, 1009, "Menu_Excel07Main\\btn_02_05_0508"},
        {"Excel07Main_02_05_ForSmart_11_02", 164, 2, 558, 1002, "Menu_Excel07Main\\btn_02_05_1801"},
        {"Smart_11_10", 42, 338, 282, 1008, "Menu_art\\btn_02_38_0607"},
        {"Smart_11_20", 30, 227, 332, 1006, "Menu_Excel07Main\\btn_02_18_0605"},
        {"Smart_11_25", 25, 2, 530, 1026, "Menu_Smart\\btn_11_25_25"},
        {"Smart_11_25", 26, 2, 552, 1027, "Menu_Smart\\btn_11_25_26"},
        {"Tubiao_12_11_ForSmart_11_12", 62, 4, 164, 1002, "Menu_Excel07Main\\btn_01_14_0801"},
        {"Smart_11_13", 25, 2, 1058, 1026, "menu_tubiao\\btn_12_12_25"},
        {"Smart_11_13", 50, 2, 2158, 1051, "menu_tubiao\\btn_12_12_50"},
        {"Smart_11_13_03", 20, 2, 468, 1010, "Menu_Tubiao\\btn_12_12_03_08"},
        {"Smart_11_12_12", 50, 2, 786, 1051, "menu_image\\btn_10_18_11_50"},
        {"Smart_11_21_12", 15, 2, 231, 1002, "Menu_tubiao\\btn_12_19_12_0501"},
        {"Smart_11_22", 75, 2, 256, 1013, "Menu_tubiao\\btn_12_11_12"},
        {"Smart_11_23", 26, 2, 1102, 1027, "menu_tubiao\\btn_12_21_26"},
        {"Ymyj_10", 17, 754, 54, 1018, "menu_ymyj\\btn_10_17"},
        {"Ymyj_10_01", 1, 2, 0, 1002, "menu_ymyj\\btn_10_01_01"},
        {"Ymyj_10_02", 24, 2, 552, 1025, "menu_ymyj\\btn_10_02_24"},
        {"Sjtsb_10", 23, 869, 50, 1024, "menu_sjtsb\\btn_10_23"},
        {"Sjtsb_11", 8, 283, 55, 1009, "menu_sjtsb\\btn_11_08"},
        {"Sjtsb_11_18", 29, 2, 254, 1002, "menu_sjtsb\\btn_11_18_0501"},
        {"Sjtsb_11_18", 51, 2, 508, 1010, "menu_sjtsb\\btn_11_18_09"},
        {"Sjtsb_11_18", 52, 2, 533, 1011, "menu_sjtsb\\btn_11_18_10"},
    };
    expectItemsWhereTheCasesPutThem(presentationModel(), cases);
}

// The rows are made up from a key, and in one case a level, with the other fields left at their
// defaults. So the test shows that the list follows from these two alone, with no need of a slot
// or a layout.
TEST(RibbonTables, MenuPositionsGiveTheHideLists)
{
    // The numbers in the key give the depth: 01 is 1, 01_06 is 2, 01_44_04 is 3, and the fourth
    // number of 01_44_04_06 doesn't go beyond 3. A word in front adds no depth, as Muban_10 gives
    // 1. Print_10_02_02 would count as 3 by its key, but its explicit level 2 takes precedence.
    const ribbon::PanelRow cases[] = {
        {.key = "01"}, {.key = "01_06"}, {.key = "01_44_04"}, {.key = "01_44_04_06"}, {.key = "Muban_10"},
        {.key = "Mubanjy_10_12"}, {.key = "01_39_For02_05"}, {.key = "Print_10_02_02", .level = 2},
        {.key = "Tubiao_12_11_13_ForArt_10_19_13"},
    };
    // Matched to the cases by position. The loop runs over the number of cases, so a new case
    // needs its value here at the same index, or the read goes past the end of this array.
    const int expected[] = {1, 2, 3, 3, 1, 2, 2, 2, 3};
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(ribbon::hideListOf(cases[i]), expected[i]) << cases[i].key;
}

// The course build draws every picture either ribbon names into the shared archives, at the size that suits
// every panel of both ribbons naming it.
TEST(RibbonPictures, TheSampleCourseHoldsEveryPictureAtItsSize)
{
    // The application path is a global that other tests in this program share. It is put back as
    // soon as the archives are loaded, before the first ASSERT, because a failing ASSERT leaves
    // the function at once and would skip a later restore.
    const std::string savedPath = g_strAppPath;
    g_strAppPath = PELORIN_BUILD_DIR;
    CKM store;
    runtime::LoadSharedArchives(store);
    g_strAppPath = savedPath;
    // The lists are joined without removing repeats. A picture named by both ribbons is checked
    // once with each ribbon's size, so the single stored image has to satisfy both.
    std::vector<ribbon::PictureSpec> pictures = CMenu_PPT07Main::Pictures();
    for (ribbon::PictureSpec& picture : CMenu_Excel07Main::Pictures())
        pictures.push_back(std::move(picture));
    // Counts the pictures whose real width differs from the one in their spec, for the check after
    // the loop.
    int fitted = 0;
    for (const ribbon::PictureSpec& picture : pictures) {
        const QImage image = store.GetSharedImage(picture.name);
        // A null image has no size worth comparing, so the test ends here with the name of the
        // missing picture instead of adding size errors to it.
        ASSERT_FALSE(image.isNull()) << picture.name;
        // A room of 0 marks a picture of fixed size, which must match in both directions. With any
        // other value the width in the spec is a starting figure and the room is the upper limit.
        if (picture.room == 0) {
            EXPECT_EQ(image.size(), picture.size) << picture.name;
            continue;
        }
        // A band's button as wide as its words, within the room its place leaves it.
        EXPECT_EQ(image.height(), picture.size.height()) << picture.name;
        EXPECT_LE(image.width(), picture.room) << picture.name;
        // A picture may keep its spec's width and still be right, so a difference is counted here
        // and not demanded of each one.
        fitted += image.width() != picture.size.width() ? 1 : 0;
    }
    // Without this, the width checks above would pass just as well if no picture had been fitted
    // to its words at all.
    EXPECT_GT(fitted, 0);
}

// A menu whose table keeps more slots than the program shows entries (the shape effects' seven of fifty): the
// slots stay, but only the shown entries have pictures and the menu ends with the last of them.
TEST(RibbonPictures, ItemsPastTheShownOnesKeepTheirSlotsWithoutPictures)
{
    const ribbon::RibbonModel& model = CMenu_PPT07Main::Tables().model();
    const ribbon::PanelRow& row = panelRow(model, "Smart_11_13");
    const auto items = ribbon::expandLayout(row, model.mainFolder);
    // An ASSERT, since the lines below index items 6 and 7 directly. It also holds the first half
    // of the rule: the hidden entries still take up their slots.
    ASSERT_EQ(items.size(), 50u);
    // Indexes count from 0, so 6 is the seventh and last entry shown and 7 the first one past it.
    // Testing the two neighbours pins the boundary exactly.
    EXPECT_TRUE(items[6].shown);
    EXPECT_FALSE(items[7].shown);
    std::map<std::string, QSize> sizes;
    for (const ribbon::PictureSpec& picture : CMenu_PPT07Main::Pictures())
        sizes[picture.name] = picture.size;
    // An item carries the stem of its picture, while the specs are listed by file name; the suffix
    // has to be added before the lookup.
    EXPECT_TRUE(sizes.contains(items[6].picture + "_out.jpg"));
    EXPECT_FALSE(sizes.contains(items[7].picture + "_out.jpg"));
    // at() throws when the background has no spec, which fails the test, where operator[] would
    // quietly insert an empty size that passes the height check.
    const QSize background = sizes.at(ribbon::backgroundOf(row, model.mainFolder));
    // The first hidden item's y is where the next entry would begin, so the background may end at
    // most 2 pixels below it. Sized for all fifty slots, it would have to reach past y 2158, where
    // the last one lies.
    EXPECT_LE(background.height(), items[7].y + 2) << "the menu reaches past its last shown entry";
}

// A menu's entries that stand in one column keep one height, the last too where a wider gap parts it from
// the others (the chart's secondary-axis menu: its 其他… entry shows icon and two lines as the rest do).
TEST(RibbonPictures, TheLastEntryOfAColumnIsAsHighAsTheOthers)
{
    const ribbon::RibbonModel& model = CMenu_PPT07Main::Tables().model();
    for (const char* key : {"Tubiao_11_12_01", "Tubiao_11_12_03"}) {
        const ribbon::PanelGeometry geometry = ribbon::rowGeometry(model, panelRow(model, key));
        // With a single item, front and back would be the same one and the comparison below could
        // not fail.
        ASSERT_GE(geometry.items.size(), 2u) << key;
        EXPECT_EQ(geometry.items.back().height(), geometry.items.front().height()) << key;
        // The first entry's height serves for the last one's here, as the check above holds them
        // equal.
        EXPECT_GE(geometry.background.height(), 230 + geometry.items.front().height()) << key;
    }
}

// A gallery parted into sections under headings leaves every heading's band free: its cells end above the
// band of the section below, the last row's as high as the rest (SmartArt's colours stand a heading apart row
// after row; the transitions and styles keep their headings in wider gaps).
TEST(RibbonPictures, NoCellOfASectionedGalleryReachesIntoAHeadingBand)
{
    const ribbon::RibbonModel& model = CMenu_PPT07Main::Tables().model();
    // Both layouts named above are among the keys: Smart_10_14 with a heading between its rows,
    // and galleries whose headings stand in wider gaps.
    for (const char* key : {"Smart_10_14", "04_16", "Smart_10_22", "Table_10_26", "03_18", "Image_10_03"}) {
        const ribbon::PanelRow& row = panelRow(model, key);
        const ribbon::PanelGeometry geometry = ribbon::rowGeometry(model, row);
        // Places and geometry.items run in parallel: index i is the same item in both. The
        // position comes from the first and the size from the second, and together they give the
        // item's rectangle.
        const std::vector<ribbon::ItemPlace> places = ribbon::expandLayout(row, model.mainFolder);
        const auto headings = ribbon::menuHeadingsOf(model, row);
        // A row without headings would skip the loops below and pass with nothing compared.
        ASSERT_FALSE(headings.empty()) << key;
        for (const ribbon::MenuHeading& heading : headings) {
            const QRect band = ribbon::menuHeadingBand(heading.top, geometry.background.width());
            // Each item is held against each band, not just the nearest, so a cell too tall for
            // its section and a cell placed too high under its heading both fail. Touching is
            // allowed: a cell at y 106 that is 50 high covers 106 to 155, so a band from 156 is
            // free of it and one from 155 is not.
            for (std::size_t i = 0; i < places.size(); ++i)
                EXPECT_FALSE(band.intersects(QRect(QPoint(places[i].x, places[i].y), geometry.items[i])))
                    << key << ": item " << i + 1 << " at y " << places[i].y << " (" << geometry.items[i].height()
                    << " px high) over the band of " << heading.words;
        }
    }
    const ribbon::PanelGeometry colours = ribbon::rowGeometry(model, panelRow(model, "Smart_10_14"));
    // The last row has no section below to limit it, so it could come out taller than the others
    // without meeting any band.
    EXPECT_EQ(colours.items.back().height(), colours.items.front().height());
    // The band check alone would be satisfied by cells shrunk to almost nothing; this sets the
    // lower limit.
    EXPECT_GE(colours.items.front().height(), 50) << "a colour cell keeps room for its picture";
}

// An entry under a gallery whose cells are shortened above it is as wide as the entries below it: the cells'
// lower part the table cuts off no longer stands beside it (重新着色's 其他变体 over 设置透明色).
TEST(RibbonPictures, AnEntryUnderShortenedCellsIsAsWideAsTheEntriesBelowIt)
{
    const ribbon::RibbonModel& model = CMenu_PPT07Main::Tables().model();
    const ribbon::PanelGeometry geometry = ribbon::rowGeometry(model, panelRow(model, "Image_10_03"));
    // Guards the two indexes below; 21 is also the full number of items in this panel.
    ASSERT_GE(geometry.items.size(), 21u);
    // Items 20 and 21, counted from 1: the entry directly under the shortened cells, and the one
    // below it that has no cells beside it and so gives the width to compare with.
    const QSize moreVariants = geometry.items[19], transparent = geometry.items[20];
    EXPECT_EQ(moreVariants.width(), transparent.width());
    // Equal widths would also come from two entries that are both too narrow for their words.
    EXPECT_GT(moreVariants.width(), 150);
}

// A picture is one for every ribbon naming it: another ribbon's copy of the same menu, whose cells no table
// shortens, narrows no entry beside cells the pictures draw short anyway (重新着色's 其他变体 shows its words).
TEST(RibbonPictures, AnEntrySharedByTwoRibbonsKeepsTheWidthItsShortenedNeighboursLeave)
{
    // Each ribbon's list is examined separately, with a fresh map per round, so that a size from
    // one ribbon cannot cover for a wrong one in the other.
    for (const auto& pictures : {CMenu_PPT07Main::Pictures(), CMenu_Excel07Main::Pictures()}) {
        std::map<std::string, QSize> sizes;
        for (const ribbon::PictureSpec& picture : pictures)
            sizes[picture.name] = picture.size;
        // at() throws if a ribbon doesn't name the picture, so the test also requires both ribbons
        // to list these entries.
        const QSize moreVariants = sizes.at("menu_image\\btn_10_03_05_out.jpg");
        const QSize transparent = sizes.at("menu_image\\btn_10_03_06_out.jpg");
        EXPECT_EQ(moreVariants.width(), transparent.width());
        // Keeps the width from being won the wrong way: the entries could also be widened by
        // really shortening the cells next to them.
        EXPECT_EQ(sizes.at("menu_image\\btn_10_03_0407_out.jpg").height(), 44) << "the cells keep their height";
    }
}

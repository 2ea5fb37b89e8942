// The spreadsheet head's tables against the program's description: hide lists, slots, item runs and
// counts, example items, and the pictures the course build draws from them.
#include "ExcelOracle.h"
#include "RibbonModels.h"
#include "TableChecks.h"

#include "CMenu_Excel07Main.h"
#include "CommonArchives.h"
#include "Globals.h"
#include "KM.h"
#include "RibbonPictures.h"

#include <QRect>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using namespace ribbontest;

// Checks the spreadsheet ribbon's tables as data, in plain tests that need no fixture and click
// nothing. The expected side comes from the excel... helpers and from literals written here; the
// actual side comes from the class's derived hide lists and the rows of the spreadsheet model.
// Slots tie the tests together: the first fixes which slots each hide list holds, the second
// places the model's panels in those lists, and the rest check main panels' slots, item runs and
// sample items. The tests share no state and can run in any order.
TEST(ExcelTables, TheHideListsAreTheDescriptionsEachSlotOnce)
{
    // Indexed by level - 1, since hide lists are numbered from 1.
    const std::size_t sizes[] = {20, 175, 96};
    std::set<int> all;
    for (int level = 1; level <= 3; ++level) {
        const std::vector<short>& list = CMenu_Excel07Main::Tables().hideList(level);
        const std::set<int> members(list.begin(), list.end());
        // Comparing sets ignores order and repeats: a list 5, 5, 7 would equal the set 5, 7 here.
        // The two size checks below catch that case.
        EXPECT_EQ(members, excelHideList(level)) << "list " << level;
        EXPECT_EQ(list.size(), sizes[level - 1]) << "list " << level;
        EXPECT_EQ(members.size(), list.size()) << "list " << level << " names a slot twice";
        all.insert(members.begin(), members.end());
    }
    // 20 + 175 + 96 = 291, so a union of that size also proves that no slot is in two lists. One
    // slot shared between levels would give 290.
    EXPECT_EQ(all.size(), 291u);
    EXPECT_FALSE(all.contains(262));
}

TEST(ExcelTables, EveryBuiltPanelStandsInTheListOfItsMenuLevel)
{
    for (const ribbon::PanelRow& r : spreadsheetModel().panels) {
        // Counts how many of the three lists hold the slot, each contains() adding 0 or 1. A
        // result of 0 means the slot is in no list; 2 or 3 means the levels overlap.
        int lists = 0;
        for (int level = 1; level <= 3; ++level)
            lists += excelHideList(level).contains(r.slot);
        EXPECT_EQ(lists, 1) << r.key << " slot " << r.slot;
        // Being in exactly one list is not enough: it must be the list whose level the row itself
        // yields through hideListOf.
        EXPECT_TRUE(excelHideList(ribbon::hideListOf(r)).contains(r.slot)) << r.key << " slot " << r.slot;
    }
}

TEST(ExcelTables, EachMainPanelHasItsSlotItemRunAndCount)
{
    std::set<std::string> described;
    for (const ExcelPanel& panel : excelMainPanels()) {
        described.insert(panel.key);
        const ribbon::PanelRow& r = panelRow(spreadsheetModel(), panel.key);
        EXPECT_EQ(r.slot, panel.slot) << panel.key;
        // A negative first item in the description stands for a panel without an item run, which
        // the model writes as kPanelOnly.
        EXPECT_EQ(r.firstItem, panel.firstItem < 0 ? ribbon::kPanelOnly : panel.firstItem) << panel.key;
        EXPECT_EQ(ribbon::itemCount(r), panel.count) << panel.key;
    }
    // The loop above only finds described panels that are missing or wrong. This one goes the
    // other way, so a main-slot row added to the model without a description fails too.
    for (const ribbon::PanelRow& r : spreadsheetModel().panels)
        if (isExcelMainSlot(r.slot)) {
            EXPECT_TRUE(described.contains(r.key)) << r.key << " is no panel of the main tabs";
        }
}

TEST(ExcelTables, MainItemRunsStayInTheArrayAndOverlapOnlyWhereDescribed)
{
    // The first panel, in model order, to claim each item slot.
    std::map<int, std::string> owner;
    std::map<int, std::set<std::string>> shared;
    for (const ribbon::PanelRow& r : spreadsheetModel().panels) {
        // The contextual tool tabs' rows may place their runs slot by slot; they have their own tests.
        if (r.firstItem == ribbon::kPanelOnly || !isExcelMainSlot(r.slot))
            continue;
        // The run is half-open: first item 10 with count 3 covers slots 10, 11 and 12.
        for (int slot = r.firstItem; slot < r.firstItem + ribbon::itemCount(r); ++slot) {
            EXPECT_TRUE(slot >= 0 && slot < CMenu_Excel07Main::kItemSlots) << r.key << " item " << slot;
            // emplace leaves an existing owner in place. If A covers slots 10 to 12 and B covers
            // 12 to 13, slot 12 stays with A and shared[12] becomes {A, B}; a third panel there
            // would join the same set.
            auto [it, fresh] = owner.emplace(slot, r.key);
            if (!fresh)
                shared[slot].insert({it->second, r.key});
        }
    }
    // Equality works both ways: an overlap nobody described fails, and so does a described overlap
    // that the model no longer has.
    EXPECT_EQ(shared, panelsOfSharedSlots(excelSharedRuns()));
}

TEST(ExcelTables, ItemsLieWhereTheDescriptionPutsThem)
{
    // Picture names cannot be worked out from panel key and item number alone: item 13 of 01_14
    // uses btn_01_14_0302, and 01_12_17 takes pictures named after 01_14. That is why each case
    // spells its path out in full.
    const ItemCase cases[] = {
        {"01", 1, 6, 5, 1001, "menu_Excel07main\\btn_01_01"},
        {"01", 47, 602, 84, 1047, "menu_Excel07main\\btn_01_47"},
        {"01_06", 17, 2, 338, 1018, "menu_Excel07main\\btn_01_06_17"},
        {"01_12_17", 1, 2, 2, 1002, "Menu_Excel07Main\\btn_01_14_01"},
        {"01_12_17", 72, 2, 181, 1010, "Menu_Excel07Main\\btn_01_14_09"},
        {"01_14", 13, 21, 70, 1003, "menu_Excel07main\\btn_01_14_0302"},
        {"01_13", 70, 157, 140, 1011, "menu_Excel07main\\btn_01_13_0710"},
        {"01_13", 72, 2, 183, 1010, "menu_Excel07main\\btn_01_13_09"},
        {"01_33_04", 9, 2, 84, 1004, "menu_Excel07main\\btn_01_33_04_03"},
        {"01_33_05", 4, 128, 28, 1005, "menu_Excel07main\\btn_01_33_05_04"},
        {"01_33_05", 18, 2, 238, 1019, "menu_Excel07main\\btn_01_33_05_18"},
        {"01_34", 8, 488, 27, 1009, "menu_Excel07main\\btn_01_34_0108"},
        {"01_34", 66, 2, 533, 1011, "menu_Excel07main\\btn_01_34_10"},
        {"01_35", 49, 2, 400, 1012, "menu_Excel07main\\btn_01_35_11"},
        {"02", 15, 619, 5, 1016, "menu_Excel07main\\btn_02_15"},
        {"02", 20, 840, 5, 1021, "menu_Excel07main\\btn_02_20"},
        {"02", 28, 935, 49, 1029, "menu_Excel07main\\btn_02_28"},
        {"02_05", 20, 22, 90, 1003, "menu_Excel07main\\btn_02_05_0302"},
        {"02_05", 175, 222, 558, 1013, "menu_Excel07main\\btn_02_05_1812"},
        {"02_07", 20, 2, 404, 1007, "menu_Excel07main\\btn_02_07_06"},
        {"02_13", 16, 2, 404, 1007, "menu_Excel07main\\btn_02_13_06"},
        {"02_18", 30, 226, 282, 1006, "menu_Excel07main\\btn_02_18_0605"},
        {"02_28", 37, 2, 124, 1008, "menu_Excel07main\\btn_02_28_07"},
        {"03", 28, 830, 49, 1030, "menu_Excel07main\\btn_03_28"},
        {"03_01", 23, 2, 443, 1009, "menu_Excel07main\\btn_03_01_08"},
        {"03_02", 22, 2, 445, 1023, "menu_Excel07main\\btn_03_02_22"},
        {"03_04", 7, 146, 98, 1004, "menu_Excel07main\\btn_03_04_0203"},
        {"12_26_For03_27", 3, 2, 54, 1004, "Menu_Excel07Main\\btn_03_27_03"},
        {"04", 24, 901, 50, 1027, "menu_Excel07main\\btn_04_24"},
        {"04_04", 19, 2, 436, 1020, "menu_Excel07main\\btn_04_04_19"},
        {"04_10_03", 8, 2, 172, 1009, "menu_Excel07main\\btn_04_10_03_08"},
        {"05", 25, 970, 84, 1029, "menu_Excel07main\\btn_05_25"},
        {"05_04", 5, 2, 230, 1006, "menu_Excel07main\\btn_05_04_05"},
        {"06", 20, 731, 49, 1025, "menu_Excel07main\\btn_06_20"},
        {"06_16", 1, 2, 29, 1002, "menu_Excel07main\\btn_06_16_01"},
        {"07", 25, 950, 5, 1031, "menu_Excel07main\\btn_07_25"},
        {"08", 11, 358, 423, 1018, "menu_Excel07main\\btn_08_11"},
        {"08", 17, 138, 177, 1024, "menu_Excel07main\\btn_08_17"},
        {"08_06", 6, 2, 324, 1007, "menu_Excel07main\\btn_08_06_06"},
        {"09", 14, 2, 358, 1022, "menu_Excel07main\\btn_09_14"},
    };
    expectItemsWhereTheCasesPutThem(spreadsheetModel(), cases);
    // This panel's background is named after 12_26, while its sample item above uses a btn_03_27
    // picture, so the two names need separate checks.
    EXPECT_EQ(ribbon::backgroundOf(panelRow(spreadsheetModel(), "12_26_For03_27"), spreadsheetModel().mainFolder),
              "menu_Excel07main\\bk_12_26.jpg");
}

// The spreadsheet ribbon's contextual tool tabs against the program's description: every panel's slot,
// item count and item run, the taken two panels share and no others, the hide lists, the opener of every
// panel, and example places, ids and pictures.
#include "ContextOracle.h"
#include "RibbonModels.h"

#include "CMenu_Excel07Main.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>

using namespace ribbontest;

namespace {

// Both ends count, so slots 106 and 291 are context panels. The tests use this to pick which rows
// of the whole spreadsheet model they check. The sharing and opener tests also compare with 106
// directly, so the lower bound must stay the same there if it moves here.
bool isContextPanel(const ribbon::PanelRow& r)
{
    return r.slot >= 106 && r.slot <= 291;
}

// Scans the panels in order and returns the first row whose key matches exactly, upper and lower
// case included. The pointer refers to a row inside the model, so the caller doesn't own it. A key
// without a row gives nullptr, and tests that take keys from their own tables assert on that
// before using the row.
const ribbon::PanelRow* findRow(const std::string& key)
{
    for (const ribbon::PanelRow& r : spreadsheetModel().panels)
        if (r.key == key)
            return &r;
    return nullptr;
}

// The item taken a row's builder writes, one per item (repeated where the row shares its own taken).
std::vector<int> writtenSlots(const ribbon::PanelRow& r)
{
    std::vector<int> taken;
    // A place holds its slot relative to the row, so the row's first item is added to get the
    // ribbon-wide number. The result keeps item order, so index i belongs to item i + 1.
    for (const ribbon::ItemPlace& place : ribbon::expandLayout(r, spreadsheetModel().mainFolder))
        taken.push_back(r.firstItem + place.slot);
    return taken;
}

// Picture paths are compared without regard to case, since the tables below spell the same folder
// both ways, as in menu_tubiao and Menu_Tubiao. Both sides of a comparison must go through it.
std::string lower(std::string text)
{
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

}  // namespace

// Checks in both directions: each described fact must have a matching row, and each context row
// must be described. A panel added to only one side fails.
TEST(ContextTables, EveryPanelHasItsSlotItemCountAndItemRun)
{
    std::set<std::string> described;
    for (const ContextPanelFact& fact : contextPanelFacts()) {
        described.insert(fact.key);
        const ribbon::PanelRow* r = findRow(fact.key);
        // Stops the test here, because the lines below dereference the row.
        ASSERT_NE(r, nullptr) << fact.key;
        EXPECT_EQ(r->slot, fact.slot) << fact.key;
        EXPECT_EQ(ribbon::itemCount(*r), fact.items) << fact.key;
        const std::vector<int> taken = writtenSlots(*r);
        // The smallest and largest slots are taken, rather than the first and last written, so the
        // check doesn't depend on the order in which the items fill the run.
        EXPECT_EQ(*std::min_element(taken.begin(), taken.end()), fact.firstItem) << fact.key;
        EXPECT_EQ(*std::max_element(taken.begin(), taken.end()), fact.lastItem) << fact.key;
    }
    for (const ribbon::PanelRow& r : spreadsheetModel().panels)
        if (isContextPanel(r)) {
            EXPECT_TRUE(described.contains(r.key)) << r.key << " is no panel of the tool tabs";
        }
}

// Turns the rows around into a map from slot to the panels that write it, then reduces that to
// pairs of panels. Comparing whole sets makes an unexpected overlap fail as well as a described
// one that has gone.
TEST(ContextTables, ItemSlotsAreSharedOnlyWhereTheDescriptionSaysSo)
{
    std::map<int, std::vector<std::string>> writers;
    std::set<std::string> selfSharing;
    for (const ribbon::PanelRow& r : spreadsheetModel().panels) {
        const std::vector<int> taken = writtenSlots(r);
        const std::set<int> distinct(taken.begin(), taken.end());
        // Fewer distinct slots than items means that at least two items of this row write the same
        // slot.
        if (distinct.size() != taken.size())
            selfSharing.insert(r.key);
        // Goes over the distinct slots so that a key enters a slot's list once. With the repeated
        // ones, a row that shares its own slots would appear below as a pair with itself.
        for (int slot : distinct)
            writers[slot].push_back(r.key);
    }
    // Being a set, it keeps one entry for two panels however many slots they share. The panel that
    // comes earlier in the model is first in the pair, so the expected pairs must be written in
    // that order too.
    std::set<std::pair<std::string, std::string>> pairs;
    // A slot with three writers gives three pairs. A pair counts when either panel has slot 106 or
    // above, so an overlap between a main panel and a context panel is caught, while one between
    // two main panels is left out. The lookups can't return null, as the keys were collected from
    // the same model.
    for (const auto& [slot, keys] : writers)
        for (std::size_t a = 0; a < keys.size(); ++a)
            for (std::size_t b = a + 1; b < keys.size(); ++b)
                if (findRow(keys[a])->slot >= 106 || findRow(keys[b])->slot >= 106)
                    pairs.insert({keys[a], keys[b]});
    EXPECT_EQ(pairs, contextSharedSlots());
    EXPECT_EQ(selfSharing, contextSelfSharing());
    // The two galleries keep every button on the panel though fewer taken hold them.
    const std::vector<int> image = writtenSlots(*findRow("Image_10_18"));
    // One example of the sharing is in the cases further down: items 12 and 13 of this row both
    // write slot 1884.
    EXPECT_EQ(std::set<int>(image.begin(), image.end()).size(), 76u);
    const std::vector<int> table = writtenSlots(*findRow("01_34_ForTable_10_24"));
    EXPECT_EQ(std::set<int>(table.begin(), table.end()).size(), 71u);
    // Index 80 is item 81. The cases below put item 8 of this row in slot 4540 and item 82 in
    // 4584, so 74 items further on the slot has moved by only 44.
    EXPECT_EQ(table[80], 4583);
    EXPECT_EQ(table[81], 4584);
}

TEST(ContextTables, EveryPanelStandsInTheHideListOfItsLevel)
{
    for (const ribbon::PanelRow& r : spreadsheetModel().panels) {
        if (!isContextPanel(r))
            continue;
        // The row itself says which list it belongs to, and its slot must be found there. Other
        // lists aren't searched.
        const auto& list = CMenu_Excel07Main::Tables().hideList(ribbon::hideListOf(r));
        EXPECT_NE(std::find(list.begin(), list.end(), r.slot), list.end()) << r.key;
    }
}

// Every drop-down and sub-menu has one open callback, which one item of its parent carries.
TEST(ContextTables, EveryPanelBelowATabHasOneOpenerOnItsParent)
{
    const ribbon::RibbonModel& model = spreadsheetModel();
    // Counts the openers that carry each callback, over the context panels only. An opener on a
    // main panel adds nothing here.
    std::map<ribbon::Callback, int> carried;
    for (const ribbon::PanelRow& r : model.panels)
        if (isContextPanel(r))
            for (const ribbon::Opener& opener : r.openers) {
                EXPECT_TRUE(opener.item >= 1 && opener.item <= ribbon::itemCount(r)) << r.key << " " << opener.item;
                // The click callback is counted if the opener sets one, otherwise the hover
                // callback, so an opener with both counts once, for its click.
                ++carried[opener.click != ribbon::keepDefault ? opener.click : opener.hover];
            }
    std::map<int, int> opensOfSlot;
    // The loop needs the index because the open rows, the open callbacks and the builder lookup
    // are matched by position. Reordering one of them alone breaks the match.
    for (std::size_t o = 0; o < model.opens.size(); ++o) {
        const ribbon::OpenRow& open = model.opens[o];
        if (open.target < 106)
            continue;
        ++opensOfSlot[open.target];
        // A callback that no context item carries reads as 0 from the map and fails, just as one
        // carried twice does.
        EXPECT_EQ(carried[CMenu_Excel07Main::OpenCallbacks()[o]], 1) << open.key;
        // The builder lookup gives an index into the model's panels, and the panel found there
        // must have the open row's key.
        EXPECT_EQ(open.key, std::string(model.panels[std::size_t(CMenu_Excel07Main::Tables().openBuilder(int(o)))].key))
            << "an open callback builds the panel of its own name";
    }
    // The reverse check: a drop-down or sub-menu with no open row reads as 0 and fails. Rows on
    // list 1, the tabs themselves, are left out.
    for (const ribbon::PanelRow& r : model.panels)
        if (isContextPanel(r) && ribbon::hideListOf(r) > 1) {
            EXPECT_EQ(opensOfSlot[r.slot], 1) << r.key;
        }
}

TEST(ContextTables, ItemsLieWhereTheDescriptionPutsThem)
{
    struct Case {
        const char* key;
        int item;  // from 1
        short x, y;
        int id;
        const char* picture;
        int slot;  // 0: not named
    };
    // The samples cover plain lists and galleries, where ids run differently. In Art_10 the id
    // follows the item, 1002 for item 1 and 1033 for item 32, while item 71 of Tubiao_12_19 has id
    // 1011. Slots step with the items where none are shared: items 2 and 71 of Tubiao_12_19 are 69
    // apart, as are slots 3339 and 3408. Pictures are written without a file extension.
    const Case cases[] = {
        {"Tubiao_10_10", 11, 58, 174, 1003, "menu_tubiao\\btn_10_10_0402", 2754},
        {"Tubiao_10_18", 48, 653, 282, 1009, "menu_tubiao\\btn_10_18_0608", 2802},
        {"02_05_ForTubiao_11_05", 175, 222, 558, 1013, "Menu_Excel07Main\\btn_02_05_1812", 3006},
        {"Tubiao_11_06", 2, 2, 27, 1003, "Menu_Excel07Main\\btn_02_16_02", 2923},
        {"Tubiao_11_21", 5, 2, 231, 1006, "menu_tubiao\\btn_11_21_05", 2995},
        {"Tubiao_11_08_02", 5, 2, 230, 1006, "menu_tubiao\\btn_11_08_02_05", 2937},
        {"01_34_ForTable_10_24", 8, 488, 27, 1009, "Menu_Excel07Main\\btn_01_34_0108", 4540},
        {"01_34_ForTable_10_24", 82, 2, 533, 1011, "Menu_Excel07Main\\btn_01_34_10", 4584},
        {"Ymyj_10_01", 24, 2, 552, 1025, "menu_ymyj\\btn_10_01_24", 8655},
        {"Ymyj_10_02", 24, 2, 552, 1025, "menu_ymyj\\btn_10_02_24", 8679},
        {"Tubiao_12", 34, 0, 0, 1035, "menu_tubiao\\btn_12_34", 3029},
        {"Tubiao_12_01", 87, 2, 1808, 1088, "menu_tubiao\\btn_11_01_87", 3116},
        {"Tubiao_12_09", 16, 58, 114, 1003, "menu_tubiao\\btn_12_09_0302", 3132},
        {"Tubiao_12_18", 37, 2, 388, 1008, "menu_tubiao\\btn_12_18_07", 3354},
        {"Tubiao_12_19", 2, 4, 52, 1002, "Menu_Excel07Main\\btn_01_14_0201", 3339},
        {"Tubiao_12_19", 71, 157, 164, 1011, "Menu_Excel07Main\\btn_01_14_0810", 3408},
        {"Tubiao_12_19", 75, 2, 256, 1013, "menu_tubiao\\btn_12_10_12", 3412},
        {"Tubiao_12_20", 75, 2, 256, 1013, "menu_tubiao\\btn_12_11_12", 3488},
        {"Tubiao_12_19_11", 15, 2, 231, 1002, "menu_tubiao\\btn_12_19_12_0501", 4016},
        {"Tubiao_12_12_04", 8, 2, 162, 1002, "menu_tubiao\\btn_12_12_04_0301", 3809},
        {"Tubiao_12_12_04", 26, 2, 332, 1007, "menu_tubiao\\btn_12_12_04_06", 3827},
        {"Tubiao_12_21_05", 23, 2, 490, 1002, "menu_tubiao\\btn_12_12_07_0801", 4424},
        {"Tubiao_12_21_05", 26, 2, 546, 1010, "menu_tubiao\\btn_12_12_07_09", 4427},
        {"Art_10", 1, 132, 9, 1002, "menu_Art\\btn_10_07", 4603},
        {"Art_10", 32, 956, 86, 1033, "menu_Art\\btn_10_38", 4634},
        {"Art_10_09", 19, 2, 90, 1002, "Menu_Excel07Main\\btn_02_05_0301", 4653},
        {"Art_10_27", 30, 227, 332, 1006, "Menu_Excel07Main\\btn_02_18_0605", 5782},
        {"Art_10_20_03", 1, 2, 26, 1003, "menu_tubiao\\btn_12_12_03_0101", 5253},
        {"Art_10_20_03", 20, 2, 468, 1010, "menu_tubiao\\btn_12_12_03_08", 5272},
        {"Art_10_20_01", 14, 2, 278, 1006, "menu_tubiao\\btn_12_12_01_05", 5166},
        {"Art_10_30_04", 14, 2, 276, 1006, "menu_tubiao\\btn_12_12_06_05", 6304},
        {"Art_10_28_13", 25, 2, 530, 1002, "menu_tubiao\\btn_12_10_13_0701", 5934},
        {"Smart_10_13", 16, 218, 114, 1005, "Menu_Smart\\btn_10_13_0304", 6883},
        {"Smart_10_13", 33, 2, 340, 1008, "Menu_Smart\\btn_10_13_07", 6900},
        {"Smart_10_22", 15, 2, 218, 1007, "Menu_Smart\\btn_10_22_06", 6938},
        {"02_05_ForSmart_11_02", 47, 142, 178, 1009, "Menu_Excel07Main\\btn_02_05_0508", 7009},
        {"Smart_11_22", 75, 2, 256, 1013, "menu_tubiao\\btn_12_11_12", 8089},
        {"Smart_11_13", 50, 2, 2158, 1051, "menu_tubiao\\btn_12_12_50", 7464},
        {"Smart_11_25", 50, 2, 1080, 1051, "Menu_Smart\\btn_11_25_50", 8564},
        {"Smart_11_13_03", 2, 2, 106, 1003, "Menu_Tubiao\\btn_12_12_03_0201", 7566},
        {"Smart_11_13_03", 20, 2, 468, 1010, "Menu_Tubiao\\btn_12_12_03_08", 7584},
        {"Smart_11_23_03", 7, 222, 94, 1007, "Menu_Tubiao\\btn_12_21_03_0206", 8321},
        {"Smart_11_11_13", 25, 2, 530, 1002, "Menu_tubiao\\btn_12_10_13_0701", 7213},
        {"Tubiao_12_10_12_ForSmart_11_11_12", 28, 2, 387, 1002, "Menu_tubiao\\btn_12_10_12_0801", 7166},
        {"Smart_11_22_11", 50, 2, 1080, 1051, "menu_image\\btn_10_18_10_50", 8114},
        {"Image_10_01", 10, 4, 404, 1011, "menu_image\\btn_10_01_10", 1593},
        {"Image_10_02", 11, 4, 442, 1012, "menu_image\\btn_10_02_11", 1604},
        {"Image_10_03", 9, 134, 163, 1005, "menu_image\\btn_10_03_0304", 1652},
        {"Image_10_03", 21, 2, 302, 1007, "menu_image\\btn_10_03_06", 1664},
        {"Image_10_16", 22, 2, 170, 1005, "menu_image\\btn_10_16_0401", 1715},
        {"02_05_ForImage_10_17", 156, 2, 514, 1002, "Menu_Excel07Main\\btn_02_05_1701", 1873},
        {"Image_10_18", 12, 174, 52, 1012, "Menu_Excel07Main\\btn_01_14_0211", 1884},
        {"Image_10_18", 13, 4, 70, 1002, "Menu_Excel07Main\\btn_01_14_0301", 1884},
        {"Image_10_18", 79, 2, 181, 1010, "Menu_tubiao\\btn_12_11_09", 1944},
        {"Image_10_18", 81, 2, 231, 1012, "Menu_tubiao\\btn_12_11_11", 1946},
        {"Tubiao_12_11_11_ForImage_10_18_11", 50, 2, 1080, 1051, "menu_image\\btn_10_18_10_50", 1998},
        {"Tubiao_12_11_12_ForImage_10_18_12", 50, 2, 786, 1051, "menu_image\\btn_10_18_11_50", 2048},
        {"Tubiao_12_12_03_ForImage_10_19_03", 4, 114, 106, 1005, "menu_tubiao\\btn_12_12_03_0203", 2152},
        {"Tubiao_12_12_02_ForImage_10_19_02", 4, 114, 106, 1004, "menu_tubiao\\btn_12_12_02_0203", 2102},
        {"12_26_ForImage_10_24", 3, 2, 54, 1004, "Menu_Excel07Main\\btn_03_27_03", 2627},
        {"Sjtsb_10_13", 5, 2, 102, 1006, "menu_sjtsb\\btn_10_13_05", 6744},
        {"Sjtsb_11_18", 29, 2, 254, 1002, "menu_sjtsb\\btn_11_18_0501", 6816},
        {"Sjtsb_11_18", 36, 416, 335, 1008, "menu_sjtsb\\btn_11_18_0607", 6823},
        {"Sjtsb_11_18", 52, 2, 533, 1011, "menu_sjtsb\\btn_11_18_10", 6839},
    };
    for (const Case& c : cases) {
        const ribbon::PanelRow* r = findRow(c.key);
        ASSERT_NE(r, nullptr) << c.key;
        const auto items = ribbon::expandLayout(*r, spreadsheetModel().mainFolder);
        // Stops the test before the index below can run past the end of a layout that is too
        // short.
        ASSERT_GE(int(items.size()), c.item) << c.key;
        const ribbon::ItemPlace& place = items[std::size_t(c.item - 1)];
        EXPECT_EQ(place.x, c.x) << c.key << " item " << c.item;
        EXPECT_EQ(place.y, c.y) << c.key << " item " << c.item;
        EXPECT_EQ(place.id, c.id) << c.key << " item " << c.item;
        EXPECT_EQ(lower(place.picture), lower(c.picture)) << c.key << " item " << c.item;
        // Compares the ribbon-wide slot, built the same way as in writtenSlots, not the offset
        // within the row.
        EXPECT_EQ(r->firstItem + place.slot, c.slot) << c.key << " item " << c.item;
    }
}

// Backgrounds and items are named by the panel's place; a panel built at another's place keeps the
// pictures of its own.
TEST(ContextTables, BackgroundsAreTheOnesTheBuildersAreNamedAfter)
{
    // For a key with "_For" in it, the part before that names the picture:
    // Tubiao_12_10_13_ForTubiao_12_19_13 is drawn on bk_12_10_13. Unlike the item pictures above,
    // these names include the extension.
    const std::pair<const char*, const char*> cases[] = {
        {"Tubiao_10", "menu_tubiao\\bk_10.jpg"},
        {"02_05_ForTubiao_11_05", "Menu_Excel07Main\\bk_02_05.jpg"},
        {"Tubiao_12_10_13_ForTubiao_12_19_13", "menu_tubiao\\bk_12_10_13.jpg"},
        {"12_26_ForImage_10_24", "Menu_Excel07Main\\bk_12_26.jpg"},
        {"Tubiao_12_11_13", "menu_tubiao\\bk_12_11_13.jpg"},
        {"Smart_11_25", "Menu_Smart\\bk_11_25.jpg"},
        {"Sjtsb_11_18", "menu_sjtsb\\bk_11_18.jpg"},
        {"Ymyj_10_02", "menu_ymyj\\bk_10_02.jpg"},
    };
    for (auto [key, background] : cases) {
        const ribbon::PanelRow* r = findRow(key);
        ASSERT_NE(r, nullptr) << key;
        EXPECT_EQ(lower(ribbon::backgroundOf(*r, spreadsheetModel().mainFolder)), lower(background)) << key;
    }
}

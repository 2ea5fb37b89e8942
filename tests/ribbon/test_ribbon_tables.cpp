// The tables against the program's description: hide lists, item runs and counts, example positions.
#include "RibbonOracle.h"

#include "CMenu_PPT07Main.h"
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

namespace {

const ribbon::RibbonModel& model()
{
    return CMenu_PPT07Main::Tables().model();
}

const ribbon::PanelRow& row(const std::string& key)
{
    for (const ribbon::PanelRow& r : model().panels)
        if (r.key == key)
            return r;
    throw std::runtime_error("no row " + key);
}

}  // namespace

TEST(RibbonTables, TheHideListsOfTheMainTabsAndViewsAreTheProgramsOwn)
{
    for (int level = 1; level <= 3; ++level) {
        std::set<int> derived;
        for (short slot : CMenu_PPT07Main::Tables().hideList(level))
            if (isMainOrViewSlot(slot))
                derived.insert(slot);
        std::set<int> expected;
        for (int slot : oracleHideList(level))
            if (isMainOrViewSlot(slot))
                expected.insert(slot);
        EXPECT_EQ(derived, expected) << "list " << level;
    }
}

TEST(RibbonTables, EveryPanelLiesInTheHideListOfItsSlot)
{
    for (const ribbon::PanelRow& r : model().panels)
        EXPECT_TRUE(oracleHideList(ribbon::hideListOf(r)).contains(r.slot)) << r.key << " slot " << r.slot;
    for (int level = 1; level <= 3; ++level)
        for (short slot : CMenu_PPT07Main::Tables().hideList(level))
            EXPECT_TRUE(oracleHideList(level).contains(slot)) << "list " << level << " slot " << slot;
}

TEST(RibbonTables, EachSlotHasOneBuilderAndEveryOpenerATarget)
{
    std::map<int, std::string> builders;
    for (const ribbon::PanelRow& r : model().panels)
        EXPECT_TRUE(builders.emplace(r.slot, r.key).second) << r.key << " shares slot " << r.slot;
    for (const ribbon::OpenRow& open : model().opens)
        EXPECT_TRUE(builders.contains(open.target)) << open.key;
    for (const ribbon::TabRow& tab : model().tabs) {
        if (isMainOrViewSlot(tab.slot)) {
            EXPECT_TRUE(builders.contains(tab.slot)) << tab.key;
        }
    }
}

TEST(RibbonTables, ItemRunsStayInTheirRangesAndOverlapOnlyAtTheSharedMasterSlot)
{
    std::map<int, std::string> owner;
    for (const ribbon::PanelRow& r : model().panels) {
        const int count = ribbon::itemCount(r);
        for (int slot = r.firstItem; slot < r.firstItem + count; ++slot) {
            EXPECT_TRUE((slot >= 0 && slot <= 1572) || (slot >= 10117 && slot <= 10482)) << r.key << " item " << slot;
            auto [it, fresh] = owner.emplace(slot, r.key);
            if (!fresh) {
                EXPECT_EQ(slot, 10331) << r.key << " and " << it->second << " share item " << slot;
            }
        }
    }
}

TEST(RibbonTables, PanelsHaveTheirItemCounts)
{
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
        {"Muban_10", 19}, {"Muban_10_07", 10}, {"Muban_10_10", 20}, {"Muban_10_11", 23}, {"Muban_10_12", 8},
        {"Muban_10_13", 20}, {"Muban_10_14", 14}, {"Muban_10_18", 2},
        {"MubanJy_10", 16}, {"MubanJy_10_02", 2}, {"MubanJy_10_03", 2}, {"MubanJy_10_04", 7}, {"MubanJy_10_09", 20},
        {"MubanJy_10_10", 23}, {"MubanJy_10_11", 9}, {"MubanJy_10_12", 20}, {"MubanJy_10_13", 14},
        {"MubanBz_10", 17}, {"MubanBz_10_02", 2}, {"MubanBz_10_03", 2}, {"MubanBz_10_10", 20}, {"MubanBz_10_11", 23},
        {"MubanBz_10_12", 8}, {"MubanBz_10_13", 20}, {"MubanBz_10_14", 14},
        {"Print_10", 9}, {"Print_10_02", 7}, {"Print_10_02_02", 3}, {"Print_10_02_07", 2}, {"Print_10_03", 9},
        {"Print_10_04", 2},
    };
    EXPECT_EQ(counts.size(), model().panels.size()) << "a panel without its count";
    for (auto [key, count] : counts)
        EXPECT_EQ(ribbon::itemCount(row(key)), count) << key;
}

TEST(RibbonTables, ItemsLieWhereTheDescriptionPutsThem)
{
    struct Case {
        const char* key;
        int item;  // from 1
        short x, y;
        int id;
        const char* picture;
    };
    const Case cases[] = {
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
    };
    for (const Case& c : cases) {
        const auto items = ribbon::expandLayout(row(c.key), model().mainFolder);
        ASSERT_GE(int(items.size()), c.item) << c.key;
        const ribbon::ItemPlace& place = items[std::size_t(c.item - 1)];
        EXPECT_EQ(place.x, c.x) << c.key << " item " << c.item;
        EXPECT_EQ(place.y, c.y) << c.key << " item " << c.item;
        EXPECT_EQ(place.id, c.id) << c.key << " item " << c.item;
        EXPECT_EQ(place.picture, c.picture) << c.key << " item " << c.item;
    }
}

TEST(RibbonTables, MenuPositionsGiveTheHideLists)
{
    const ribbon::PanelRow cases[] = {
        {.key = "01"}, {.key = "01_06"}, {.key = "01_44_04"}, {.key = "01_44_04_06"}, {.key = "Muban_10"},
        {.key = "Mubanjy_10_12"}, {.key = "01_39_For02_05"}, {.key = "Print_10_02_02", .level = 2},
        {.key = "Tubiao_12_11_13_ForArt_10_19_13"},
    };
    const int expected[] = {1, 2, 3, 3, 1, 2, 2, 2, 3};
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(ribbon::hideListOf(cases[i]), expected[i]) << cases[i].key;
}

TEST(RibbonTables, ThePicturesTileEveryPanelWithoutOverlap)
{
    for (const ribbon::PanelRow& r : model().panels) {
        const auto items = ribbon::expandLayout(r, model().mainFolder);
        const ribbon::PanelGeometry geometry = ribbon::panelGeometry(items);
        std::vector<QRect> rects;
        for (std::size_t i = 0; i < items.size(); ++i)
            rects.emplace_back(items[i].x, items[i].y, geometry.items[i].width(), geometry.items[i].height());
        for (std::size_t a = 0; a < rects.size(); ++a) {
            EXPECT_TRUE(QRect(QPoint(0, 0), geometry.background).contains(rects[a])) << r.key << " item " << a + 1;
            for (std::size_t b = a + 1; b < rects.size(); ++b)
                EXPECT_FALSE(rects[a].intersects(rects[b])) << r.key << " items " << a + 1 << " and " << b + 1;
        }
    }
}

// The course build draws every picture the ribbon names into the shared archives, at its size.
TEST(RibbonPictures, TheSampleCourseHoldsEveryPictureAtItsSize)
{
    const std::string savedPath = g_strAppPath;
    g_strAppPath = PELORIN_BUILD_DIR;
    CKM store;
    runtime::LoadSharedArchives(store);
    g_strAppPath = savedPath;
    for (const ribbon::PictureSpec& picture : CMenu_PPT07Main::Pictures()) {
        const QImage image = store.GetSharedImage(picture.name);
        ASSERT_FALSE(image.isNull()) << picture.name;
        EXPECT_EQ(image.size(), picture.size) << picture.name;
    }
}

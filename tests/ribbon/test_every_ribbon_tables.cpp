// What the tables of every ribbon must satisfy, whichever program it simulates: one builder a slot, a target
// for every opener, and pictures that tile each panel.
#include "ExcelOracle.h"
#include "RibbonModels.h"
#include "RibbonOracle.h"

#include "RibbonPictures.h"

#include <QRect>

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace ribbontest;

namespace {

struct RibbonUnderTest {
    const char* name;
    const ribbon::RibbonModel& (*model)();
    // The tab panels these tables build themselves; the other tabs' panels come with their contexts.
    bool (*isOwnTabSlot)(int slot);
};

const RibbonUnderTest kRibbonsUnderTest[] = {
    {"Presentation", presentationModel, isMainOrViewSlot},
    {"Spreadsheet", spreadsheetModel, isExcelMainSlot},
};

class EveryRibbonTables : public ::testing::TestWithParam<RibbonUnderTest> {};

TEST_P(EveryRibbonTables, EachSlotHasOneBuilderAndEveryOpenerATarget)
{
    const ribbon::RibbonModel& model = GetParam().model();
    std::map<int, std::string> builders;
    for (const ribbon::PanelRow& r : model.panels)
        EXPECT_TRUE(builders.emplace(r.slot, r.key).second) << r.key << " shares slot " << r.slot;
    for (const ribbon::OpenRow& open : model.opens)
        EXPECT_TRUE(builders.contains(open.target)) << open.key;
    for (const ribbon::TabRow& tab : model.tabs)
        if (GetParam().isOwnTabSlot(tab.slot)) {
            EXPECT_TRUE(builders.contains(tab.slot)) << tab.key;
        }
}

TEST_P(EveryRibbonTables, ThePicturesTileEveryPanelWithoutOverlap)
{
    const ribbon::RibbonModel& model = GetParam().model();
    for (const ribbon::PanelRow& r : model.panels) {
        const auto items = ribbon::expandLayout(r, model.mainFolder);
        const ribbon::PanelGeometry geometry = ribbon::rowGeometry(model, r);
        std::vector<QRect> rects;
        for (std::size_t i = 0; i < items.size(); ++i)
            rects.emplace_back(items[i].x, items[i].y, geometry.items[i].width(), geometry.items[i].height());
        for (std::size_t a = 0; a < rects.size(); ++a) {
            EXPECT_TRUE(QRect(QPoint(0, 0), geometry.background).contains(rects[a])) << r.key << " item " << a + 1;
            for (std::size_t b = a + 1; b < rects.size(); ++b) {
                // Items the description puts on one point are stacked on purpose (some tool tabs do).
                const bool stacked = items[a].x == items[b].x && items[a].y == items[b].y;
                EXPECT_FALSE(!stacked && rects[a].intersects(rects[b])) << r.key << " items " << a + 1 << " and " << b + 1;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothRibbons, EveryRibbonTables, ::testing::ValuesIn(kRibbonsUnderTest),
                         [](const ::testing::TestParamInfo<RibbonUnderTest>& info) { return std::string(info.param.name); });

}  // namespace

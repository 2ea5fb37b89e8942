#pragma once
// Checks of a ribbon's tables that hold for either ribbon, given its model.
#include "RibbonOracle.h"
#include "RibbonPictures.h"
#include "RibbonTables.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <span>
#include <string>

namespace ribbontest {

// Where the description puts item `item` (from 1) of the panel of `key`: its place, control id and picture.
struct ItemCase {
    const char* key;
    int item;
    short x, y;
    int id;
    const char* picture;
};

// The model's layouts put every case's item where the case says.
inline void expectItemsWhereTheCasesPutThem(const ribbon::RibbonModel& model, std::span<const ItemCase> cases)
{
    for (const ItemCase& c : cases) {
        const auto items = ribbon::expandLayout(panelRow(model, c.key), model.mainFolder);
        ASSERT_GE(int(items.size()), c.item) << c.key;
        const ribbon::ItemPlace& place = items[std::size_t(c.item - 1)];
        EXPECT_EQ(place.x, c.x) << c.key << " item " << c.item;
        EXPECT_EQ(place.y, c.y) << c.key << " item " << c.item;
        EXPECT_EQ(place.id, c.id) << c.key << " item " << c.item;
        EXPECT_EQ(place.picture, c.picture) << c.key << " item " << c.item;
    }
}

// The two panels that write each item slot of the runs.
inline std::map<int, std::set<std::string>> panelsOfSharedSlots(std::span<const SharedRun> runs)
{
    std::map<int, std::set<std::string>> panels;
    for (const SharedRun& run : runs)
        for (int slot = run.first; slot <= run.last; ++slot)
            panels[slot] = {run.panelA, run.panelB};
    return panels;
}

}  // namespace ribbontest

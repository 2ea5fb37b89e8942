#include "KeptByWorth.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Making a value again costs as much as 100 more bytes of it: a value of 10 bytes is worth 11 a round, one
// of 100 bytes 2.
using Kept = KeptByWorth<std::string, int>;
constexpr qint64 kFixedCost = 100;

TEST(KeptByWorth, SmallValuesAskedForInManyRoundsOutlastTheRestAndEveryValueGoesInTheEnd)
{
    Kept kept(300, kFixedCost);
    kept.keep("three rounds", 1, 10);
    kept.keep("one round, asked thrice", 2, 10);
    for (int ask = 0; ask < 2; ++ask)
        ASSERT_NE(kept.find("one round, asked thrice"), nullptr);
    for (int round = 0; round < 2; ++round) {
        kept.nextRound();
        ASSERT_NE(kept.find("three rounds"), nullptr);
    }
    int large = 0;
    auto largeValues = [&](int count) {
        for (int i = 0; i < count; ++i, ++large) {
            kept.nextRound();
            kept.keep("large " + std::to_string(large), large, 100);
            EXPECT_LE(kept.heldBytes(), 300);
        }
    };
    largeValues(20);
    EXPECT_NE(kept.find("three rounds"), nullptr);
    EXPECT_EQ(kept.find("one round, asked thrice"), nullptr);
    EXPECT_NE(kept.find("large 19"), nullptr);
    largeValues(100);
    EXPECT_EQ(kept.find("three rounds"), nullptr);
}

TEST(KeptByWorth, ShrinkingKeepsTheValuesDearestToMakeAgainForTheirBytes)
{
    Kept kept(1000, kFixedCost);
    kept.keep("small", 1, 10);
    kept.keep("large", 2, 100);
    kept.keep("small too", 3, 10);
    kept.keep("large too", 4, 100);
    ASSERT_NE(kept.find("large"), nullptr);   // the latest asked for is no reason to stay

    kept.shrinkTo(100);

    EXPECT_EQ(kept.heldBytes(), 20);
    EXPECT_EQ(*kept.find("small"), 1);
    EXPECT_EQ(*kept.find("small too"), 3);
    EXPECT_EQ(kept.find("large"), nullptr);
    // A value kept again under its key replaces the old one and its bytes; too large a value is not kept.
    kept.keep("small", 5, 30);
    EXPECT_EQ(*kept.find("small"), 5);
    EXPECT_EQ(kept.heldBytes(), 40);
    kept.keep("too large", 6, 1001);
    EXPECT_EQ(kept.find("too large"), nullptr);
    kept.clear();
    EXPECT_EQ(kept.heldBytes(), 0);
    EXPECT_EQ(kept.find("small"), nullptr);
}

}  // namespace

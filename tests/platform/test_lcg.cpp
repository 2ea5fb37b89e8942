/*
 * Pins the exact numbers crtRand returns for given seeds, since a different multiplier, increment
 * or shift would change every sequence drawn from it.
 */
#include "Lcg.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

std::vector<int> draw(int count)
{
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
        values.push_back(crtRand());
    return values;
}

TEST(Lcg, UnseededGeneratorStartsAsSeedOne)
{
    const std::vector<int> expected {41, 18467, 6334, 26500, 19169};
    std::vector<int> fresh;
    // The draw runs on a new thread, which has not called crtSrand, so seeds set elsewhere on the
    // main thread cannot stand in for the unseeded start.
    std::thread([&] { fresh = draw(5); }).join();
    EXPECT_EQ(fresh, expected);

    crtSrand(1);
    EXPECT_EQ(draw(5), expected);
}

TEST(Lcg, StateWrapsAtThirtyTwoBits)
{
    struct Case {
        unsigned seed;
        int first;
    };
    // 0 * 214013 + 2531011 = 2531011 -> 38; (2^32 - 1) * 214013 + 2531011 wraps to 2316998 -> 35.
    for (Case c : {Case {0, 38}, Case {0xFFFFFFFFu, 35}}) {
        // The result is the new state shifted right by 16 bits: 2531011 / 65536 gives 38 and
        // 2316998 / 65536 gives 35.
        crtSrand(c.seed);
        EXPECT_EQ(crtRand(), c.first) << c.seed;
    }
}

}  // namespace

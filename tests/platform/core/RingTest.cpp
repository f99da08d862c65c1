/*
 * Checks that a ring of fixed size drops its oldest values when full and reads in order from
 * either end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Ring.h"

using namespace platform;

TEST(Ring, KeepsTheLatestValuesOldestFirstAndNoneWhenMadeForNone) {
    Ring<int> ring(3);
    // Three places for five values: 4 pushes out 1, then 5 pushes out 2.
    for (int i = 1; i <= 5; ++i) ring.push_back(i);
    EXPECT_EQ(std::vector<int>(ring.begin(), ring.end()), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(std::vector<int>(ring.rbegin(), ring.rend()), (std::vector<int>{5, 4, 3}));
    EXPECT_EQ(ring.front(), 3);
    EXPECT_EQ(ring.back(), 5);
    EXPECT_EQ(ring[1], 4);
    ring.clear();
    EXPECT_TRUE(ring.empty());
    ring.push_back(6);
    EXPECT_EQ(ring.front(), 6);

    // With no places at all, a push has to drop its value.
    Ring<int> none(0);
    none.push_back(1);
    EXPECT_TRUE(none.empty());
}

/*
 * Exercises the weighted table from both ends: what adding, removing and merging leave in List and
 * Total, and which entry a draw then selects. The shared helper builds a table with a Total of 5,
 * so the expected shares and remainders can be worked out by hand. Draws that are given a number
 * need no engine, while those that fetch their own run on the engine fixture and seed the random
 * source first.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "DataEditors/Core/Weight.h"
#include "DataEditors/Upgrade.h"
#include "platform/core/Random.h"
#include "support/EngineFixture.h"

namespace {

// The table b (3), a (2).
Weight<std::string> bThreeATwo() {
    Weight<std::string> w;
    // "a" is added first and in two halves, so the order b, a with a weight of 2 needs both the
    // merging and the sorting.
    w.Add("a", 1);
    w.Add("b", 3);
    w.Add("a", 1);
    return w;
}

TEST(Weight, AddMergesEqualKeysAndKeepsHeaviestFirst) {
    auto w = bThreeATwo();
    ASSERT_EQ(w.List.size(), 2u);
    EXPECT_EQ(w.List[0].Value, "b");
    EXPECT_FLOAT_EQ(w.List[0].Weight, 3);
    EXPECT_EQ(w.List[1].Value, "a");
    EXPECT_FLOAT_EQ(w.List[1].Weight, 2);
    EXPECT_FLOAT_EQ(w.Total, 5);
}

TEST(Weight, WeightsThatAreNotPositiveAreIgnored) {
    auto w = bThreeATwo();
    // NaN compares false with every number, so a test for "zero or less" alone would let it
    // through and spoil Total. Each value is tried on a new key and on one already present.
    for (float bad : {0.0f, -2.0f, std::nanf("")}) {
        w.Add("c", bad);
        w.Add("a", bad);
    }
    ASSERT_EQ(w.List.size(), 2u);
    EXPECT_FLOAT_EQ(w.List[1].Weight, 2);
    EXPECT_FLOAT_EQ(w.Total, 5);
}

// Draws take their numbers from the engine's random source.
class WeightDraws : public EngineTest {};

TEST(Weight, NumberSelectsEntryByRunningWeight) {
    auto w = bThreeATwo();
    // b covers the numbers up to and including 3, a the rest up to 5. So 3 selects b and 3.5
    // selects a, while 7 leaves the remainder 2 and selects b.
    struct Case {
        float rd;
        const char* expected;
    };
    // rd is taken modulo Total (5); a negative remainder selects the first entry.
    for (auto [rd, expected] :
         {Case{3, "b"}, Case{3.5f, "a"}, Case{4.99f, "a"}, Case{7, "b"}, Case{5, "b"}, Case{-1, "b"}, Case{0, "b"}})
        EXPECT_EQ(w.GetRandom(rd), expected) << "rd " << rd;
}

TEST_F(WeightDraws, FollowTheWeights) {
    platform::Random::seed(42);
    auto w = bThreeATwo();
    int b = 0;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) b += w.GetRandom() == "b";
    // b holds 3 of 5 parts, hence 0.6. With 20000 draws the standard deviation is about 0.0035, so
    // 0.02 leaves ample room.
    EXPECT_NEAR(static_cast<double>(b) / draws, 0.6, 0.02);
}

TEST_F(WeightDraws, ASingleEntryStillConsumesOneRandomNumber) {
    Weight<std::string> w;
    w.Add("only", 0.25f);
    platform::Random::seed(7);
    EXPECT_EQ(w.GetRandom(), "only");
    float afterDraw = platform::Random::value();
    platform::Random::seed(7);
    // Skips the number the draw should have used. Had the single entry been returned without
    // drawing, afterDraw would be the first number after the seed and not the second.
    platform::Random::value();
    EXPECT_EQ(platform::Random::value(), afterDraw);
}

TEST(Weight, EmptyTableYieldsTheDefaultValue) {
    EXPECT_EQ(Weight<std::string>().GetRandom(), "");
    EXPECT_EQ(Weight<std::string>().GetRandom(3.0f), "");
    EXPECT_EQ(Weight<UpgradeRarity>().GetRandom(), UpgradeRarity::Crude);
}

TEST(Weight, RemoveTakesWeightOrTheWholeEntry) {
    Weight<std::string> w;
    w.Add("a", 2);
    w.Add("b", 1);
    w.Remove("a", 0.5f);
    EXPECT_FLOAT_EQ(w.List[0].Weight, 1.5f);
    EXPECT_FLOAT_EQ(w.Total, 2.5f);
    // Only 1.5 is left of "a", so asking for 2 drops the entry and lowers Total by 1.5, not by 2.
    w.Remove("a", 2);
    ASSERT_EQ(w.List.size(), 1u);
    EXPECT_EQ(w.List[0].Value, "b");
    EXPECT_FLOAT_EQ(w.Total, 1);
    w.Remove("missing");
    w.Remove("b");
    EXPECT_TRUE(w.List.empty());
    EXPECT_FLOAT_EQ(w.Total, 0);
}

TEST(Weight, AddTableScalesAndMergesEntries) {
    auto w = bThreeATwo();
    Weight<std::string> other;
    other.Add("a", 1);
    other.Add("c", 4);
    // Each added weight is doubled first: a becomes 2 + 2 = 4 and c becomes 8, which moves it
    // ahead of b with 3. Together they make 15.
    w.Add(other, 2);
    ASSERT_EQ(w.List.size(), 3u);
    EXPECT_EQ(w.List[0].Value, "c");
    EXPECT_FLOAT_EQ(w.List[0].Weight, 8);
    EXPECT_FLOAT_EQ(w.Total, 15);
    // A negative factor turns the added weights negative, and those are ignored like any other
    // weight that is not positive.
    w.Add(other, -1);
    EXPECT_FLOAT_EQ(w.Total, 15);
}

TEST(WeightCompare, HeavierFirstEqualAndMissingCompareAsStated) {
    WeightItem<int> light(1, 1), heavy(2, 5), alsoLight(3, 1);
    const auto& compare = WeightCompare::Compare_;
    EXPECT_EQ(compare.Compare(&heavy, &light), -1);
    EXPECT_EQ(compare.Compare(&light, &heavy), 1);
    EXPECT_EQ(compare.Compare(&light, &alsoLight), 0);
    EXPECT_EQ(compare.Compare(nullptr, nullptr), 0);
    EXPECT_EQ(compare.Compare(&light, nullptr), 1);
    EXPECT_EQ(compare.Compare(nullptr, &light), 1);
}

} // namespace

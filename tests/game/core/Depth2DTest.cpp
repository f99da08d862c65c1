/*
 * Checks a sorter that derives its renderer's draw order from its height, and how sorters share
 * the work through one static counter. An enabled sorter's update raises the counter by one, and
 * the sorter writes its order only when the new value divides by 3. A sentinel in the renderer
 * shows whether a write took place.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "Depth2D.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
constexpr int kUnset = -12345;

// The shared counter never wraps in play: a thousand sorters at 120 frames a second for a century.
constexpr std::int64_t kCenturyOfUpdates = 1000LL * 120 * 3600 * 24 * 365 * 100;
// The product is about 3.8e14; a signed 32-bit counter would be full after some five hours at this
// rate.
static_assert(std::numeric_limits<decltype(Depth2D::Counter())>::max() > kCenturyOfUpdates);
} // namespace

class Depth2DTest : public EngineTest {
protected:
    Depth2D& sorter(float y, int offset = 100) {
        SceneObject& o = make("sorted");
        o.setPosition({0, y, 0});
        auto* r = o.addComponent<SpriteRenderer>();
        r->drawOrder = kUnset;
        auto* d = o.addComponent<Depth2D>();
        d->spriteRenderer = r;
        d->offset = offset;
        return *d;
    }
    static int order(const Depth2D& d) { return d.spriteRenderer->drawOrder; }
    // Runs one frame and tells which sorters set their order in it.
    std::vector<bool> frameSets(const std::vector<Depth2D*>& sorters) {
        for (auto* d : sorters) d->spriteRenderer->drawOrder = kUnset;
        frames(1);
        std::vector<bool> set;
        for (auto* d : sorters) set.push_back(order(*d) != kUnset);
        return set;
    }
};

TEST_F(Depth2DTest, TheOrderIsTheOffsetLessTheHeightRoundedDownHeldToWholeNumbers) {
    constexpr int kMax = std::numeric_limits<int>::max();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // With offset 100, a height of -0.5 rounds down to -1 and gives 101; heights beyond int's
    // range are held to plus or minus its maximum, and a NaN gives 0.
    for (auto [y, expected] :
         {std::pair{2.5f, 98}, {-0.5f, 101}, {3.0f, 97}, {1e30f, -kMax}, {-1e30f, kMax}, {nan, 0}}) {
        Depth2D& d = sorter(y);
        frames(3);
        EXPECT_EQ(order(d), expected) << y;
        // Switched off so that the next sorter has the counter to itself: with three at work, each
        // would meet the same remainder every frame.
        d.object().setActive(false);
    }
}

TEST_F(Depth2DTest, ASorterAloneWorksOnEveryThirdUpdateOfTheSharedCounter) {
    Depth2D& d = sorter(0);
    for (int update = 1; update <= 9; ++update) {
        std::int64_t next = Depth2D::Counter() + 1;
        EXPECT_EQ(frameSets({&d})[0], next % 3 == 0) << update;
        EXPECT_EQ(Depth2D::Counter(), next);
    }
}

TEST_F(Depth2DTest, ThreeSortersUpdatedInTurnLeaveTheWorkToOneOfThem) {
    std::vector<Depth2D*> sorters{&sorter(0), &sorter(1), &sorter(2)};
    std::vector<int> sets(3);
    for (int f = 0; f < 6; ++f) {
        std::vector<bool> set = frameSets(sorters);
        for (int i = 0; i < 3; ++i) sets[i] += set[i];
    }
    // Sorted, because the counter's value on entry decides which of the three gets the work.
    std::sort(sets.begin(), sets.end());
    EXPECT_EQ(sets, (std::vector<int>{0, 0, 6}));
}

TEST_F(Depth2DTest, ADisabledSorterNeitherWorksNorCounts) {
    Depth2D& d = sorter(0);
    d.setEnabled(false);
    std::int64_t counter = Depth2D::Counter();
    frames(4);
    EXPECT_EQ(Depth2D::Counter(), counter);
    EXPECT_EQ(order(d), kUnset);
}

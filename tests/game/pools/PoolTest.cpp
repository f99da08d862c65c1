#include <set>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "Utilities/Pool.h"
#include "platform/core/Log.h"

using namespace platform;

namespace {
// A pool of numbered objects (1, 2, 3, ... in the order they are made) that records its actions.
class PoolTest : public ::testing::Test {
protected:
    std::vector<int> got, released, kept;
    int made = 0;
    Pool<int> pool{[this](int o) { got.push_back(o); }, [this](int o) { released.push_back(o); },
                   [this] { return ++made; }};
    LogCapture log;

    void SetUp() override { pool.PoolName = "Numbers"; }
    void fill(int preSize) {
        pool.PreSize = preSize;
        pool.InitPrePool([this](int o) { kept.push_back(o); });
    }
};
} // namespace

TEST_F(PoolTest, ADryPoolGrowsByOneBatchAndSaysSo) {
    fill(3);
    EXPECT_EQ(pool.FreeCount(), 3);
    EXPECT_EQ(pool.Size(), 3);
    for (int i = 0; i < 3; ++i) pool.Get();
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(pool.Get(), 4);
    EXPECT_EQ(log.texts(LogLevel::Message), std::vector<std::string>{"Numbers CurSize:3 Used:3"});
    EXPECT_EQ(pool.FreeCount(), 4);
    EXPECT_EQ(pool.UsedCount(), 4);
    EXPECT_EQ(pool.Size(), 8);
    EXPECT_EQ(kept, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8})); // the growth gets the keep action too
    EXPECT_EQ(got, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(PoolTest, FreeObjectsGoOutOldestFirst) {
    fill(0);
    pool.AddSize = 2;
    int a = pool.Get(), b = pool.Get();
    pool.Release(a);
    pool.Release(b);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.UsedList.toVector(), (std::vector<int>{a, b}));
}

TEST_F(PoolTest, OnlyObjectsInUseHereAreTakenBack) {
    fill(2);
    int a = pool.Get();
    pool.Release(a);
    pool.Release(a);
    pool.Release(2);  // free, never handed out
    pool.Release(99); // not the pool's
    EXPECT_EQ(released, std::vector<int>{a});
    EXPECT_EQ(pool.FreeList.toVector(), (std::vector<int>{2, a}));
    EXPECT_TRUE(pool.UsedList.empty());
}

TEST_F(PoolTest, ClaarAllTakesEverythingBackAndCountsAgainFromZero) {
    fill(2);
    int a = pool.Get(), b = pool.Get();
    pool.ClaarAll();
    EXPECT_EQ(released, (std::vector<int>{a, b}));
    EXPECT_EQ(pool.FreeCount(), 2);
    EXPECT_EQ(pool.UsedCount(), 0);
    EXPECT_EQ(pool.Size(), 0);
    pool.Get();
    pool.Get();
    pool.Get();
    EXPECT_EQ(log.texts(LogLevel::Message), std::vector<std::string>{"Numbers CurSize:0 Used:2"});
}

TEST_F(PoolTest, TheTopUpCountsOnlyFreeObjects) {
    fill(3);
    pool.InitPrePool({});
    EXPECT_EQ(made, 3);
    pool.Get();
    pool.InitPrePool({}); // one in use: one more is made, without a keep action now
    EXPECT_EQ(made, 4);
    EXPECT_EQ(pool.FreeCount(), 3);
    EXPECT_EQ(kept.size(), 3u);
}

TEST_F(PoolTest, APoolThatMakesNothingFailsLoudlyAndStaysAsItWas) {
    pool.AddSize = 0;
    EXPECT_THROW(pool.Get(), std::runtime_error);
    EXPECT_TRUE(log.contains(LogLevel::Message, "Numbers CurSize:0 Used:0"));
    EXPECT_EQ(pool.Size(), 0);
    EXPECT_TRUE(got.empty());
}

TEST_F(PoolTest, NoObjectIsEverInUseTwice) {
    fill(4);
    pool.AddSize = 3;
    std::set<int> inUse;
    for (int round = 0; round < 50; ++round) {
        int o = pool.Get();
        EXPECT_TRUE(inUse.insert(o).second) << o << " handed out while in use";
        if (round % 3 == 0) {
            int back = *inUse.begin();
            pool.Release(back);
            pool.Release(back); // a second release must not free it twice
            inUse.erase(back);
        }
    }
    EXPECT_EQ(pool.UsedCount(), static_cast<int>(inUse.size()));
    EXPECT_EQ(pool.FreeCount() + pool.UsedCount(), made);
}

TEST_F(PoolTest, AHugePreSizeOrGrowthStepIsCutToThePoolBoundWithOneLineEach) {
    constexpr int kHuge = 2000000000;
    fill(kHuge);
    EXPECT_EQ(made, kPoolBound);
    EXPECT_EQ(log.texts(LogLevel::Error),
              std::vector<std::string>{"Numbers PreSize of 2000000000 is more than the pools serve; 100000 are taken"});
    pool.FreeList.clear();
    pool.AddSize = kHuge;
    pool.Get();
    EXPECT_EQ(made, 2 * kPoolBound);
    EXPECT_EQ(log.count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Numbers AddSize of 2000000000 is more than the pools serve"));
    // At the bound nothing is cut.
    pool.FreeList.clear();
    pool.AddSize = kPoolBound;
    pool.Get();
    EXPECT_EQ(made, 3 * kPoolBound);
    EXPECT_EQ(log.count(LogLevel::Error), 2u);
}

namespace {
// A pooled value that counts how often the pool looks at or moves one of its kind.
struct Counted {
    int id = 0;
    static inline int touches = 0;
    Counted() = default;
    explicit Counted(int i) : id(i) {}
    Counted(const Counted& o) : id(o.id) { ++touches; }
    Counted& operator=(const Counted& o) {
        id = o.id;
        ++touches;
        return *this;
    }
    bool operator==(const Counted& o) const {
        ++touches;
        return id == o.id;
    }
};
} // namespace

template <>
struct std::hash<Counted> {
    size_t operator()(const Counted& c) const noexcept { return std::hash<int>{}(c.id); }
};

// Handing out the oldest free object and taking back one in use touch only that object, however
// many the pool holds: a fan of thousands of bullets takes and returns each in the same time.
TEST(PoolCostTest, HandingOutAndTakingBackTouchesTheSameFewObjectsHoweverLargeThePool) {
    std::vector<int> touchesPerObject;
    for (int objects : {10, 10000}) {
        int made = 0;
        Pool<Counted> pool({}, {}, [&made] { return Counted(++made); });
        pool.PreSize = objects;
        pool.InitPrePool({});
        std::vector<Counted> out;
        for (int i = 0; i < objects; ++i) out.push_back(pool.Get());
        Counted::touches = 0;
        pool.Release(out.front()); // the one handed out first, at the far end from the newest
        pool.Release(out.back());
        pool.Get();
        touchesPerObject.push_back(Counted::touches);
    }
    EXPECT_EQ(touchesPerObject[1], touchesPerObject[0]);
}

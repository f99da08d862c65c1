#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "Unit/Property/PropertyManager.h"
#include "Utilities/PoolManager.h"
#include "game/scenes/GameFlowFixture.h"
#include "platform/tween/TweenSystem.h"
#include "support/AllocationCounting.h"

using namespace platform;

namespace {
// What a battle could leave behind in the process. It holds no memory of its own, so that
// keeping one changes none of the heap that the next one counts.
struct Footprint {
    size_t liveThings = 0;          // scene objects and components
    std::array<int, 8> poolSizes{}; // the template pools, then the unit pools, in name order
    size_t levelListeners = 0;
    size_t propertySets = 0;
    size_t routines = 0, timedCalls = 0, tweens = 0;
    int64_t heapBytes = 0; // of operator new
    bool operator==(const Footprint&) const = default;
    friend std::ostream& operator<<(std::ostream& os, const Footprint& f) {
        os << "things " << f.liveThings << ", listeners " << f.levelListeners << ", property sets " << f.propertySets
           << ", routines " << f.routines << ", timed calls " << f.timedCalls << ", tweens " << f.tweens << ", heap "
           << f.heapBytes << " bytes, pools";
        for (int size : f.poolSizes) os << " " << size;
        return os;
    }
};

Footprint footprint(Engine& engine) {
    Footprint f;
    f.liveThings = Liveness::liveCount();
    const PoolManager& pools = *PoolManager::GetInstance();
    size_t i = 0;
    auto add = [&f, &i](const auto& byName) {
        for (const auto& [name, pool] : byName)
            if (i < f.poolSizes.size()) f.poolSizes[i++] = pool->FreeCount() + pool->UsedCount();
    };
    add(pools.PrefabPools());
    add(pools.UnitPools());
    f.levelListeners = GameManager::LevelListenerCount();
    f.propertySets = PropertyManager::GetInstance().Count();
    f.routines = engine.routines().count();
    f.timedCalls = engine.timedCalls().count();
    f.tweens = engine.system<TweenSystem>().playingCount();
    f.heapBytes = liveAllocatedBytes();
    return f;
}
// A retry takes every pooled object back behind those that stayed free, so that a pool hands
// its objects out in turn, battle after battle. Put in one order again before each battle, the
// battles are replays on the same objects: whatever one leaves behind shows.
void sameObjectsInTheSameOrder() {
    auto bySerial = [](const auto& a, const auto& b) { return a.id().serial() < b.id().serial(); };
    for (const auto& [name, pool] : PoolManager::GetInstance()->PrefabPools())
        pool->FreeList.sort(bySerial);
    for (const auto& [id, pool] : PoolManager::GetInstance()->UnitPools())
        pool->FreeList.sort(bySerial);
}
Footprint withoutHeap(Footprint f) {
    f.heapBytes = 0;
    return f;
}
} // namespace

// Battle after battle in one process through the game-over page's Retry, each fought for some
// seconds from the same seed before the character falls: from the second on, each leaves the
// process with the objects, pools, listeners and running things that the one before left, and
// none logs an error. The heap is compared over the last half: the battles are not exact
// replays (an enemy's own clock runs on across its lives), so the first few still meet things
// for the first time and keep them (a card's sprite first dealt, a pooled enemy's first flash);
// a leak grows with every battle and shows there all the same.
TEST_F(GameFlowTest, TwentyBattlesThroughRetryLeaveNothingBehind) {
    constexpr int kBattles = 20;
    constexpr double kFought = 8; // enemies spawn, fight, die and drop shards
    ASSERT_LE(PoolManager::GetInstance()->PrefabPools().size() + PoolManager::GetInstance()->UnitPools().size(),
              Footprint{}.poolSizes.size());
    LogCapture log;
    startBattle();
    // Kept where nothing of the test allocates between two counts; compared at the end.
    std::vector<Footprint> after;
    after.reserve(kBattles);
    size_t errors = 0;
    for (int battle = 1; battle <= kBattles; ++battle) {
        sameObjectsInTheSameOrder();
        GameManager::Singleton()->SetCurrentGameLevel(10);
        UIManager::Singleton()->PopUI();
        runUntil(backend.runTime() + kFought);
        strikeDown();
        runUntil(backend.runTime() + kPageIn);
        engine->random().seed(1);
        tap(kRetry);
        frames(1);
        ASSERT_EQ(scene(), 2) << "battle " << battle;
        ASSERT_FALSE(GameManager::Singleton()->IsGameOver());
        errors += log.count(LogLevel::Error) + log.count(LogLevel::Exception);
        if (errors) break;
        log.clear();
        backend.audioLog().clear(); // the test's record of what played, not the game's
        after.push_back(footprint(*engine));
    }
    EXPECT_EQ(errors, 0u) << log.lines().front().text;
    ASSERT_EQ(after.size(), size_t(kBattles));
    for (size_t i = 2; i < after.size(); ++i)
        EXPECT_EQ(withoutHeap(after[i]), withoutHeap(after[1])) << "after battle " << i + 1;
    for (size_t i = kBattles / 2; i < after.size(); ++i)
        EXPECT_EQ(after[i], after[kBattles / 2 - 1]) << "after battle " << i + 1;
}

// The game's pools: pre-filling every pool as the loading screen does (time, objects made,
// allocations and bytes), pre-filling one pool of many objects (the time per object must not
// grow with the pool), and get/release pairs on a warm pool as a battle uses it, which must not
// allocate at all.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>
#include <string>

#include "DataEditors/UnitData.h"
#include "Utilities/PoolManager.h"
#include "Utilities/PrefabPool.h"
#include "platform/core/Engine.h"
#include "platform/core/JsonValue.h"
#include "platform/core/Resources.h"
#include "platform/headless/HeadlessBackend.h"
#include "tests/support/AllocationCounter.h"

using namespace platform;

namespace {
// The pool manager exactly as the battle scene places it.
std::shared_ptr<const Document> poolManagerOfTheGame() {
    auto scene = Resources::text("Scenes/2 Demo");
    if (!scene) return nullptr;
    JsonValue root = JsonValue::parse(*scene);
    for (const auto& object : root["objects"])
        for (const auto& component : object.value("components", JsonValue::array()))
            if (component.value("type", "") == "PoolManager") {
                JsonValue doc = {{"objects", JsonValue::array({object})}};
                return Document::parse("pool manager", doc.dump());
            }
    return nullptr;
}

int64_t objectsIn(const Scene& scene) {
    int64_t n = 0;
    auto count = [&n](auto& self, const SceneObject& o) -> void {
        ++n;
        for (const auto& child : o.children()) self(self, *child);
    };
    for (const auto& root : scene.roots) count(count, *root);
    return n;
}

// Bytes the C heap has handed out and not taken back: C++ objects, Box2D's blocks, the
// formula engine's memory, all of it.
int64_t heapInUse() {
    struct mallinfo2 m = mallinfo2();
    return static_cast<int64_t>(m.uordblks + m.hblkhd);
}

// A fresh engine; fill() makes the pool manager and runs its whole pre-filling.
struct Battle {
    HeadlessBackend backend;
    Engine engine{backend};
    PoolManager* pools = nullptr;

    void fill(const Document& manager) {
        JsonAsset<UnitData>::Unload(); // loading the table is part of making the manager
        pools = engine.instantiate(manager)->getComponent<PoolManager>();
        pools->ProcessPrePool();
        while (pools->PreProcess < 1) engine.runFrame();
    }
};

// All the pools of the game filled, one pool per frame as on the loading screen. The frames
// and the making of the manager (its pools, the unit table) are part of the figure.
void BM_PreFillEveryPool(benchmark::State& state) {
    Log::setEchoToStderr(false);
    auto manager = poolManagerOfTheGame();
    if (!manager) {
        state.SkipWithError("the battle scene has no pool manager");
        return;
    }
    AllocationCount made;
    int64_t objects = 0, pools = 0, held = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto battle = std::make_unique<Battle>();
        int64_t heapBefore = heapInUse();
        state.ResumeTiming();
        made = countAllocations([&] { battle->fill(*manager); });
        state.PauseTiming();
        held = heapInUse() - heapBefore;
        objects = objectsIn(battle->engine.persistentScene());
        pools = static_cast<int64_t>(battle->pools->PrefabPools().size() + battle->pools->UnitPools().size());
        battle.reset();
        state.ResumeTiming();
    }
    state.counters["pools"] = static_cast<double>(pools);
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["allocs"] = static_cast<double>(made.count);
    state.counters["MiB new"] = static_cast<double>(made.bytes) / (1024.0 * 1024.0);
    state.counters["MiB held"] = static_cast<double>(held) / (1024.0 * 1024.0);
    state.counters["B held/object"] = static_cast<double>(held) / static_cast<double>(objects);
}
BENCHMARK(BM_PreFillEveryPool)->Unit(benchmark::kMillisecond);

// One pool of bullets pre-filled at once, kept as the pool manager keeps them: each object is
// made, switched on (its components wait to start), moved to the kept set and switched off.
// The time per object stays the same from 10,000 objects to 100,000.
void BM_PreFillOnePool(benchmark::State& state) {
    Log::setEchoToStderr(false);
    const int objects = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto battle = std::make_unique<Battle>();
        PrefabPool pool("Bullet", objects, 5);
        state.ResumeTiming();
        pool.InitPrePool([&battle](Ref<SceneObject> o) {
            battle->engine.keepAcrossLoads(*o);
            o->setActive(false);
        });
        state.PauseTiming();
        battle.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * objects);
    state.counters["per object"] = benchmark::Counter(static_cast<double>(state.iterations() * objects),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PreFillOnePool)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Pairs of GetObject and Release through the pool manager, as shots and pickups use it: 100
// pairs in each battle frame, 10,000 in all. The frames themselves are neither timed nor counted.
// Neither a bullet (a sprite) nor a pickup (a sprite and a physics body) may allocate.
void BM_WarmGetRelease(benchmark::State& state) {
    Log::setEchoToStderr(false);
    auto manager = poolManagerOfTheGame();
    if (!manager) {
        state.SkipWithError("the battle scene has no pool manager");
        return;
    }
    Battle battle;
    battle.fill(*manager);
    PoolManager& pools = *battle.pools;
    const bool physics = state.range(0) != 0;
    const std::string name = physics ? "Exp" : "Bullet";
    state.SetLabel(name);
    constexpr int kPairs = 10000, kPairsPerFrame = 100;
    int64_t allocs = 0;
    auto framePairs = [&] {
        allocs += countAllocations([&] {
                      for (int i = 0; i < kPairsPerFrame; ++i) pools.Release(name, &pools.GetObject(name));
                  }).count;
    };
    for (int frame = 0; frame < kPairs / kPairsPerFrame; ++frame) { // every list at its working size
        framePairs();
        battle.engine.runFrame();
    }
    allocs = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < kPairs / kPairsPerFrame; ++frame) {
            framePairs();
            state.PauseTiming();
            battle.engine.runFrame();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * kPairs);
    state.counters["allocs/pair"] = static_cast<double>(allocs) / static_cast<double>(state.iterations() * kPairs);
    if (allocs != 0) state.SkipWithError(("a warm get/release of " + name + " allocates").c_str());
}
BENCHMARK(BM_WarmGetRelease)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace

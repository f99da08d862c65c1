// A battle's worth of animated enemies: the animation update and the drawing of one frame.
#include <benchmark/benchmark.h>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Engine.h"
#include "platform/headless/HeadlessBackend.h"

using namespace platform;

static void BM_FrameWithAnimatedEnemies(benchmark::State& state) {
    HeadlessBackend backend;
    Engine engine(backend);
    int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        SceneObject* o = engine.instantiate(i % 2 ? "Anim/PigMan" : "Anim/TreeMonster");
        o->setPosition({static_cast<float>(i % 20), static_cast<float>(i / 20), 0});
        // A crowd of walkers and chargers.
        o->getComponent<SkeletonAnimation>()->state().setAnimation(0, i % 3 ? "Walk" : "Attack", true);
    }
    for (auto _ : state) {
        engine.runFrame();
        benchmark::DoNotOptimize(backend.lastDraws().world.size());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithAnimatedEnemies)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

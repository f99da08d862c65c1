// The crowd part of a battle frame: 301 agents (the enemy cap plus one) chasing a target that
// circles the middle of an open 60 x 60 map, first as a bare crowd update per avoidance
// setting, then as whole engine frames through NavigationSystem, destinations set every frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavigationSystem.h"

using namespace platform;

namespace {
constexpr int kAgents = 301;
constexpr float kFrame = 1.0f / 60;
// Long enough for the chasers to close in on the target: the dense case is the costly one.
constexpr int kWarmUpFrames = 300;
// Where the bare crowd re-aims its agents: 6 times a second.
constexpr int kRetargetFrames = 10;

// 3 per second round a circle of radius 10: slower than the chasers, which catch up and swarm.
Vec2 targetAt(int frame) {
    float angle = 0.3f * frame * kFrame;
    return {10 * std::cos(angle), 10 * std::sin(angle)};
}

// Spawned as the game does: a ring 5 to 15 away from the target.
std::vector<Vec2> spawnRing() {
    RandomSource random;
    random.seed(7);
    std::vector<Vec2> points;
    Vec2 centre = targetAt(0);
    for (int i = 0; i < kAgents; ++i) {
        Vec2 dir = random.insideUnitCircle().normalised();
        if (dir == Vec2::zero()) dir = {1, 0};
        points.push_back(centre + dir * random.range(5.0f, 15.0f));
    }
    return points;
}

NavMeshPtr openMap() {
    std::string whyNot;
    return buildNavMesh({{{0, 0}, {60, 60}}, {}, 0.5f, 0.2f}, whyNot);
}

const char* nameOf(NavAvoidance a) {
    static const char* names[] = {"separation", "low", "medium", "good", "high"};
    return names[static_cast<int>(a)];
}

void BM_BareCrowdUpdate(benchmark::State& state) {
    auto avoidance = static_cast<NavAvoidance>(state.range(0));
    state.SetLabel(nameOf(avoidance));
    NavMeshPtr mesh = openMap();
    auto crowd = NavCrowd::create(*mesh, NavigationSystem::kInitialCapacity, 0.5f, avoidance);
    std::vector<int> slots;
    for (Vec2 p : spawnRing()) slots.push_back(crowd->add(p, {0.5f, 4.0f, 40.0f}));
    int frame = 0;
    auto step = [&] {
        if (frame % kRetargetFrames == 0)
            for (int s : slots) crowd->requestPath(s, targetAt(frame));
        crowd->update(kFrame);
        ++frame;
    };
    for (int i = 0; i < kWarmUpFrames; ++i) step();
    for (auto _ : state) step();
}

// Drives the agents as the enemy registry does: a destination every frame, a hair off the target.
struct Chase : Component {
    std::vector<NavAgent*> agents;
    int frame = 0;
    void onFrame() override {
        Vec2 target = targetAt(frame++);
        for (NavAgent* a : agents) {
            Vec2 u = Random::insideUnitCircle();
            a->setDestination({target.x + 0.0001f * u.x, target.y + 0.0001f * u.y, 0});
        }
    }
};

// Pairs of agents standing well into each other (radius 0.5 each) at the end: how well the
// crowd keeps them apart.
int overlaps(const std::vector<NavAgent*>& agents) {
    int n = 0;
    for (size_t i = 0; i < agents.size(); ++i)
        for (size_t j = i + 1; j < agents.size(); ++j)
            n += distance(agents[i]->position().xy(), agents[j]->position().xy()) < 0.8f;
    return n;
}

void BM_NavigationSystemFrame(benchmark::State& state) {
    auto avoidance = static_cast<NavAvoidance>(state.range(0));
    state.SetLabel(nameOf(avoidance));
    HeadlessBackend backend(kFrame);
    Engine engine(backend);
    auto& nav = engine.system<NavigationSystem>();
    nav.setAvoidance(avoidance);
    engine.createObject("map").addComponent<NavMeshSurface>();
    auto* chase = engine.createObject("enemies").addComponent<Chase>();
    for (Vec2 p : spawnRing()) {
        SceneObject& o = engine.createObject("agent");
        o.setPosition(Vec3(p));
        auto* a = o.addComponent<NavAgent>();
        a->setSpeed(4);
        a->setAcceleration(40);
        chase->agents.push_back(a);
    }
    for (int i = 0; i < kWarmUpFrames; ++i) engine.runFrame();
    uint64_t searches = nav.pathRequests();
    for (auto _ : state) engine.runFrame();
    state.counters["searches/frame"] =
        benchmark::Counter(static_cast<double>(nav.pathRequests() - searches) / state.iterations());
    state.counters["overlaps"] = static_cast<double>(overlaps(chase->agents));
}

// The machine may be shared: with --benchmark_repetitions the least time is the one to read.
double least(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

void avoidanceSettings(benchmark::internal::Benchmark* b) {
    for (int a = 0; a <= static_cast<int>(NavAvoidance::High); ++a) b->Arg(a);
    b->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", least);
}
} // namespace

BENCHMARK(BM_BareCrowdUpdate)->Apply(avoidanceSettings);
BENCHMARK(BM_NavigationSystemFrame)->Apply(avoidanceSettings);

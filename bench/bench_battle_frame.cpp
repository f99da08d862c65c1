// One frame of the battle at its busiest: the real scene with 301 enemies (the register's cap
// plus one) made from the real templates, chasing the character as it walks a slow circle on
// the stick and strikes them. Beside it, in the same run, what the libraries alone spend on the
// same bodies and agents: Box2D's steps over a copy of the battle's world, replaying where the
// enemies went, and DetourCrowd's update of 301 agents with the enemies' shapes on the battle's
// nav mesh, chasing the character along the path it walked.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Enemy/EnemyBaseController.h"
#include "Enemy/EnemyManager.h"
#include "GameManager.h"
#include "Player/PlayerController.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "tests/support/AllocationCounter.h"

using namespace platform;

namespace {
constexpr int kEnemies = 301;
constexpr double kFrame = 1.0 / 60;
constexpr double kStep = 0.02;
// Long enough for the swarm to close in round the character.
constexpr int kWarmUpFrames = 300;
// One turn of the character's circle, replayed by the bare versions.
constexpr int kRecordedFrames = 600;
// The bare crowd re-aims its agents 6 times a second.
constexpr int kRetargetFrames = 10;
// Slower than every enemy, so that they catch up and swarm.
constexpr float kCharacterSpeed = 2;
// Enemies this close press on the character: their number tells how dense the swarm is.
constexpr float kPressing = 4;
// Out of reach of any blow: the register stays full and the battle is never lost.
constexpr float kUnbreakable = 1e9f;

void makeUnbreakable(UnitInfo& unit) {
    unit[PropertyType::MaxHealth].SetBaseValue(kUnbreakable);
    unit.SetResource(ResourceType::Health, kUnbreakable);
}

// The battle scene, the register filled on the spawn ring and the character steered by a
// finger on the stick that goes round once every kRecordedFrames frames.
struct LiveBattle {
    HeadlessBackend backend{kFrame};
    Engine engine{backend};
    GameManager* game = nullptr;
    EnemyManager* registry = nullptr;
    SceneObject* character = nullptr;
    int frame = 0;

    LiveBattle() {
        Log::setEchoToStderr(false);
        Random::seed(7);
        engine.scenes().setBuildList({"0 Menu", "1 Loading", "2 Demo"});
        if (!engine.scenes().loadNow(2)) return;
        engine.runFrame();
        game = GameManager::Singleton();
        registry = EnemyManager::Singleton();
        character = game->Player.get();
        UnitInfo& unit = *character->getComponent<UnitInfo>();
        makeUnbreakable(unit);
        unit[PropertyType::MoveSpeed].SetBaseValue(kCharacterSpeed);
        for (int i = 0; i < kEnemies; ++i) {
            Vec2 dir = Random::insideUnitCircle().normalised();
            float d = Random::range(game->EnemyRangeMin, game->EnemyRangeMax);
            registry->SpawnEnemy({dir.x * d, dir.y * d, 0}, game->CurrentGameLevel());
        }
        for (int i = 0; i < registry->totalEnemyCount(); ++i)
            makeUnbreakable(*registry->GetEnemyAt(i)->object().getComponent<UnitInfo>());
        backend.pointer(InputEvent::Type::PointerDown, 1, kStick);
        for (int i = 0; i < kWarmUpFrames; ++i) step();
    }
    bool ready() const { return registry && registry->totalEnemyCount() == kEnemies; }
    int pressing() const {
        int n = 0;
        for (const Vec3& p : registry->GetEnemyPositions())
            n += distance(p.xy(), character->position().xy()) < kPressing;
        return n;
    }
    bool intact() const { return ready() && !game->IsGameOver(); }

    void step() {
        double angle = 6.283185307179586 * frame / kRecordedFrames;
        backend.pointer(InputEvent::Type::PointerMove, 1,
                        kStick + Vec2{float(std::cos(angle)), float(std::sin(angle))} * 150.0f);
        engine.runFrame();
        ++frame;
    }

    static constexpr Vec2 kStick{280, 380};
};

// What the battle did, frame by frame, for the bare versions to do again.
struct Recording {
    // A copy of the bodies and fixtures of the battle's Box2D world.
    struct Body {
        b2BodyDef def;
        std::vector<b2FixtureDef> fixtures;
        std::vector<std::unique_ptr<b2Shape>> shapes;
    };
    std::vector<Body> bodies;
    // Per frame: every body's position, or for dynamic bodies its velocity.
    std::vector<std::vector<b2Vec2>> poses;
    NavMeshSettings map;
    struct Agent {
        Vec2 start;
        NavAgentShape shape;
    };
    std::vector<Agent> agents;
    // Per frame: where the character was.
    std::vector<Vec2> character;
};

std::unique_ptr<b2Shape> copyOf(const b2Shape& shape) {
    switch (shape.GetType()) {
    case b2Shape::e_circle: return std::make_unique<b2CircleShape>(static_cast<const b2CircleShape&>(shape));
    case b2Shape::e_polygon: return std::make_unique<b2PolygonShape>(static_cast<const b2PolygonShape&>(shape));
    case b2Shape::e_edge: return std::make_unique<b2EdgeShape>(static_cast<const b2EdgeShape&>(shape));
    default: return nullptr;
    }
}

std::vector<b2Vec2> posesOf(b2World& world) {
    std::vector<b2Vec2> out;
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
        out.push_back(b->GetType() == b2_dynamicBody ? b->GetLinearVelocity() : b->GetPosition());
    return out;
}

const Recording& recording() {
    static const Recording made = [] {
        Recording r;
        LiveBattle battle;
        b2World& world = battle.engine.system<PhysicsWorld>().box2d();
        for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
            Recording::Body body;
            body.def.type = b->GetType();
            body.def.position = b->GetPosition();
            body.def.angle = b->GetAngle();
            body.def.fixedRotation = b->IsFixedRotation();
            body.def.bullet = b->IsBullet();
            body.def.gravityScale = b->GetGravityScale();
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
                auto shape = copyOf(*f->GetShape());
                if (!shape) continue;
                b2FixtureDef def;
                def.shape = shape.get();
                def.isSensor = f->IsSensor();
                def.filter = f->GetFilterData();
                def.density = f->GetDensity();
                def.friction = f->GetFriction();
                def.restitution = f->GetRestitution();
                body.fixtures.push_back(def);
                body.shapes.push_back(std::move(shape));
            }
            r.bodies.push_back(std::move(body));
        }
        const auto* surface = battle.engine.findFirst<NavMeshSurface>();
        r.map = {surface->area, surface->obstacles, surface->agentRadius, surface->cellSize};
        for (int i = 0; i < battle.registry->totalEnemyCount(); ++i) {
            const NavAgent& a = *battle.registry->GetEnemyAt(i)->GetNavAgent();
            r.agents.push_back({a.object().position().xy(), {a.radius(), a.speed(), a.acceleration()}});
        }
        for (int i = 0; i < kRecordedFrames; ++i) {
            battle.step();
            r.poses.push_back(posesOf(world));
            r.character.push_back(battle.character->position().xy());
        }
        return r;
    }();
    return made;
}

void BM_BattleFrame(benchmark::State& state) {
    LiveBattle battle;
    if (!battle.ready()) {
        state.SkipWithError("the battle did not fill its register");
        return;
    }
    auto& nav = battle.engine.system<NavigationSystem>();
    uint64_t searches = nav.pathRequests();
    double registryMs = 0;
    AllocationCount made;
    for (auto _ : state) {
        made += countAllocations([&] { battle.step(); });
        registryMs += battle.registry->UpdateTimes;
    }
    if (!battle.intact()) state.SkipWithError("enemies left the register or the battle ended");
    state.counters["pressing"] = battle.pressing();
    state.counters["registry_us"] = benchmark::Counter(registryMs * 1000, benchmark::Counter::kAvgIterations);
    state.counters["searches/frame"] =
        benchmark::Counter(double(nav.pathRequests() - searches), benchmark::Counter::kAvgIterations);
    state.counters["allocs/frame"] = benchmark::Counter(double(made.count), benchmark::Counter::kAvgIterations);
    state.counters["KiB new/frame"] = benchmark::Counter(double(made.bytes) / 1024, benchmark::Counter::kAvgIterations);
}

// Box2D alone: the battle's world copied, stepped as the engine steps it (the steps due at 60
// frames a second), the kinematic bodies placed where the enemies went and the character's
// body given its velocity before each step.
void BM_BareBox2DSteps(benchmark::State& state) {
    const Recording& r = recording();
    b2World world(b2Vec2(0, 0));
    world.SetAllowSleeping(false);
    std::vector<b2Body*> bodies;
    for (const auto& body : r.bodies) {
        b2Body* b = world.CreateBody(&body.def);
        for (const auto& f : body.fixtures) b->CreateFixture(&f);
        bodies.push_back(b);
    }
    size_t frame = 0;
    double due = 0;
    long steps = 0;
    auto runFrame = [&] {
        const std::vector<b2Vec2>& poses = r.poses[frame++ % r.poses.size()];
        for (due += kFrame; due >= kStep - 1e-9; due -= kStep) {
            for (size_t i = 0; i < bodies.size(); ++i) {
                b2Body* b = bodies[i];
                if (b->GetType() == b2_dynamicBody) b->SetLinearVelocity(poses[i]);
                else if (b->GetType() == b2_kinematicBody && !(b->GetPosition() == poses[i]))
                    b->SetTransform(poses[i], b->GetAngle());
            }
            world.Step(float(kStep), 8, 3);
            ++steps;
        }
    };
    for (int i = 0; i < kRecordedFrames; ++i) runFrame();
    steps = 0;
    for (auto _ : state) runFrame();
    state.counters["bodies"] = double(bodies.size());
    state.counters["steps/frame"] = benchmark::Counter(double(steps), benchmark::Counter::kAvgIterations);
}

// DetourCrowd alone: 301 agents of the enemies' shapes, from where the enemies stood, on a nav
// mesh baked as the battle bakes it, following the character's recorded walk.
void BM_BareCrowdUpdate(benchmark::State& state) {
    const Recording& r = recording();
    std::string whyNot;
    NavMeshPtr mesh = buildNavMesh(r.map, whyNot);
    if (!mesh) {
        state.SkipWithError(whyNot.c_str());
        return;
    }
    float widest = 0;
    for (const auto& a : r.agents) widest = std::max(widest, a.shape.radius);
    auto crowd =
        NavCrowd::create(*mesh, NavigationSystem::kInitialCapacity, widest, NavigationSystem::kDefaultAvoidance);
    std::vector<int> slots;
    for (const auto& a : r.agents) slots.push_back(crowd->add(a.start, a.shape));
    size_t frame = 0;
    auto runFrame = [&] {
        if (frame % kRetargetFrames == 0)
            for (int s : slots) crowd->requestPath(s, r.character[frame % r.character.size()]);
        crowd->update(float(kFrame));
        ++frame;
    };
    for (int i = 0; i < kRecordedFrames; ++i) runFrame();
    for (auto _ : state) runFrame();
    int pressing = 0;
    for (int s : slots)
        pressing += distance(crowd->position(s), r.character[(frame - 1) % r.character.size()]) < kPressing;
    state.counters["pressing"] = pressing;
}
} // namespace

BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareBox2DSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareCrowdUpdate)->Unit(benchmark::kMicrosecond);

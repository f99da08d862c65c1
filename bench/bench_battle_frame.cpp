// One frame of the battle at its busiest: the real scene with 301 enemies (the register's cap
// plus one) made from the real templates, chasing the character as it walks a slow circle on
// the stick and strikes them, while the train's two turrets fire at them (their range set to
// reach the swarm from the track) and its missile weapon's two launchers fire too. Beside it,
// in the same run, what the libraries alone spend on the same bodies and agents: Box2D's steps
// over a copy of the battle's world, replaying where its bodies went and the bodies that came
// and went (bullets, blasts), and DetourCrowd's update of 301 agents with the enemies' shapes
// on the battle's nav mesh, chasing the character along the path it walked.
// The battle frame is measured at and past the cap as well (the register let hold more), for
// the cost per enemy, and drawn as the window draws it. A turret's shot of a wide fan into the
// swarm, with the bullets' flight, is measured for fans of growing size.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Enemy/EnemyBaseController.h"
#include "Enemy/EnemyManager.h"
#include "GameManager.h"
#include "Player/PlayerController.h"
#include "Train/TrainWeapon/TrainTurretController.h"
#include "Utilities/PoolManager.h"
#include "bench/PhysicsPhases.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlHandles.h"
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
// From the track to the swarm round the character in the middle of the loop.
constexpr float kTurretRange = 40;

void makeUnbreakable(UnitInfo& unit) {
    unit[PropertyType::MaxHealth].SetBaseValue(kUnbreakable);
    unit.SetResource(ResourceType::Health, kUnbreakable);
}

// The battle scene, the register filled on the spawn ring and the character steered by a
// finger on the stick that goes round once every kRecordedFrames frames.
// Past the cap, the register is let hold the enemies asked for.
struct LiveBattle {
    HeadlessBackend backend{kFrame};
    Engine engine{backend};
    GameManager* game = nullptr;
    EnemyManager* registry = nullptr;
    SceneObject* character = nullptr;
    const int enemies;
    int frame = 0;
    // Enemies spawned since the warm-up to replace those that left the battle.
    int refills = 0;

    explicit LiveBattle(int count = kEnemies) : enemies(count) {
        Log::setEchoToStderr(false);
        Random::seed(7);
        engine.scenes().setBuildList({"0 Menu", "1 Loading", "2 Demo"});
        if (!engine.scenes().loadNow(2)) return;
        engine.runFrame();
        game = GameManager::Singleton();
        registry = EnemyManager::Singleton();
        character = game->Player.get();
        registry->MaxEnemySet = std::max(registry->MaxEnemySet, enemies - 1);
        UnitInfo& unit = *character->getComponent<UnitInfo>();
        makeUnbreakable(unit);
        (*game->Train->getComponent<UnitInfo>())[PropertyType::TrainBullet_Range].SetBaseValue(kTurretRange);
        unit[PropertyType::MoveSpeed].SetBaseValue(kCharacterSpeed);
        fill();
        backend.pointer(InputEvent::Type::PointerDown, 1, kStick);
        for (int i = 0; i < kWarmUpFrames; ++i) step();
        refills = 0;
    }
    // Spawns on the ring round the character until the register holds the enemies asked for,
    // each out of reach of any blow. Past the cap, the swarm's jostling pushes a few of them out
    // past the view, where they leave the battle as in play; they are replaced at once, as the
    // spawner would, so that every frame measured has them all.
    void fill() {
        const Vec3 at = character->position();
        while (registry->totalEnemyCount() < enemies) {
            const int before = registry->totalEnemyCount();
            Vec2 dir = Random::insideUnitCircle().normalised();
            float d = Random::range(game->EnemyRangeMin, game->EnemyRangeMax);
            registry->SpawnEnemy({at.x + dir.x * d, at.y + dir.y * d, 0}, game->CurrentGameLevel());
            if (registry->totalEnemyCount() == before) return; // refused: ready() tells
            makeUnbreakable(*registry->GetEnemyAt(before)->object().getComponent<UnitInfo>());
            ++refills;
        }
    }
    bool ready() const { return registry && registry->totalEnemyCount() == enemies; }
    int pressing() const {
        int n = 0;
        for (const Vec3& p : registry->GetEnemyPositions())
            n += distance(p.xy(), character->position().xy()) < kPressing;
        return n;
    }
    bool intact() const { return ready() && !game->IsGameOver(); }
    static int inFlight(const char* pool) { return PoolManager::Required().PrefabPools().at(pool)->UsedCount(); }
    size_t shots() { return backend.audioLog().playCount("Audio/Effect06_TurretShot"); }

    void step() {
        double angle = 6.283185307179586 * frame / kRecordedFrames;
        backend.pointer(InputEvent::Type::PointerMove, 1,
                        kStick + Vec2{float(std::cos(angle)), float(std::sin(angle))} * 150.0f);
        engine.runFrame();
        ++frame;
        fill();
    }

    static constexpr Vec2 kStick{280, 380};
};

// What the battle did, frame by frame, for the bare versions to do again.
struct Recording {
    // A copy of a body and its fixtures of the battle's Box2D world.
    struct Body {
        b2BodyDef def;
        std::vector<b2FixtureDef> fixtures;
        std::vector<std::unique_ptr<b2Shape>> shapes;
    };
    // A body's slot in the replay: each body of the battle keeps one while it is in the world.
    struct Frame {
        // Bodies that came into the world since the frame before (the first frame: all), and
        // those that left it.
        std::vector<std::pair<size_t, std::shared_ptr<Body>>> born;
        std::vector<size_t> gone;
        // Every body in the world: its position, or for dynamic bodies its velocity.
        std::vector<std::pair<size_t, b2Vec2>> poses;
    };
    size_t slots = 0;
    std::vector<Frame> frames;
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

std::shared_ptr<Recording::Body> copyOf(const b2Body& b) {
    auto body = std::make_shared<Recording::Body>();
    body->def.type = b.GetType();
    body->def.position = b.GetPosition();
    body->def.angle = b.GetAngle();
    body->def.fixedRotation = b.IsFixedRotation();
    body->def.bullet = b.IsBullet();
    body->def.gravityScale = b.GetGravityScale();
    for (const b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) {
        auto shape = copyOf(*f->GetShape());
        if (!shape) continue;
        b2FixtureDef def;
        def.shape = shape.get();
        def.isSensor = f->IsSensor();
        def.filter = f->GetFilterData();
        def.density = f->GetDensity();
        def.friction = f->GetFriction();
        def.restitution = f->GetRestitution();
        body->fixtures.push_back(def);
        body->shapes.push_back(std::move(shape));
    }
    return body;
}

// Gives the battle's bodies their slots as they come and go.
class Slots {
public:
    // The world as it stands after a frame, with the bodies that came and went since the last.
    Recording::Frame frameOf(b2World& world) {
        Recording::Frame frame;
        std::map<const b2Body*, size_t> now;
        for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
            auto known = slotOf_.find(b);
            size_t slot = known != slotOf_.end() ? known->second : 0;
            if (known == slotOf_.end()) {
                slot = take();
                frame.born.emplace_back(slot, copyOf(*b));
            }
            now[b] = slot;
            frame.poses.emplace_back(slot, b->GetType() == b2_dynamicBody ? b->GetLinearVelocity() : b->GetPosition());
        }
        for (auto [body, slot] : slotOf_)
            if (!now.count(body)) {
                frame.gone.push_back(slot);
                free_.push_back(slot);
            }
        slotOf_ = std::move(now);
        return frame;
    }
    size_t count() const { return count_; }

private:
    size_t take() {
        if (free_.empty()) return count_++;
        size_t slot = free_.back();
        free_.pop_back();
        return slot;
    }
    std::map<const b2Body*, size_t> slotOf_;
    std::vector<size_t> free_;
    size_t count_ = 0;
};

const Recording& recording() {
    static const Recording made = [] {
        Recording r;
        LiveBattle battle;
        b2World& world = battle.engine.system<PhysicsWorld>().box2d();
        Slots slots;
        const auto* surface = battle.engine.findFirst<NavMeshSurface>();
        r.map = {surface->area, surface->obstacles, surface->agentRadius, surface->cellSize};
        for (int i = 0; i < battle.registry->totalEnemyCount(); ++i) {
            const NavAgent& a = *battle.registry->GetEnemyAt(i)->GetNavAgent();
            r.agents.push_back({a.object().position().xy(), {a.radius(), a.speed(), a.acceleration()}});
        }
        r.frames.push_back(slots.frameOf(world)); // the world as the replay starts it
        for (int i = 0; i < kRecordedFrames; ++i) {
            battle.step();
            r.frames.push_back(slots.frameOf(world));
            r.character.push_back(battle.character->position().xy());
        }
        r.slots = slots.count();
        return r;
    }();
    return made;
}

// Headless, as tests and replays run it: the frames are not drawn. The drawn frame (a window's
// draw list, without the window) is measured beside it.
void battleFrames(benchmark::State& state, bool drawn, int enemies = kEnemies) {
    LiveBattle battle(enemies);
    battle.backend.setShowingFrames(drawn);
    if (!battle.ready()) {
        state.SkipWithError("the battle did not fill its register");
        return;
    }
    auto& nav = battle.engine.system<NavigationSystem>();
    uint64_t searches = nav.pathRequests();
    const size_t shots = battle.shots();
    double registryMs = 0;
    AllocationCount made;
    const PhysicsWorld& physics = battle.engine.system<PhysicsWorld>();
    const PhysicsProfile profiled = physics.profile();
    for (auto _ : state) {
        made += countAllocations([&] { battle.step(); });
        registryMs += battle.registry->UpdateTimes;
    }
    if (!battle.intact()) state.SkipWithError("the register could not be kept full or the battle ended");
    state.counters["pressing"] = battle.pressing();
    state.counters["refills"] = battle.refills;
    state.counters["registry_us"] = benchmark::Counter(registryMs * 1000, benchmark::Counter::kAvgIterations);
    state.counters["searches/frame"] =
        benchmark::Counter(double(nav.pathRequests() - searches), benchmark::Counter::kAvgIterations);
    state.counters["allocs/frame"] = benchmark::Counter(double(made.count), benchmark::Counter::kAvgIterations);
    state.counters["KiB new/frame"] = benchmark::Counter(double(made.bytes) / 1024, benchmark::Counter::kAvgIterations);
    state.counters["shots/s"] =
        benchmark::Counter(double(battle.shots() - shots) * 60, benchmark::Counter::kAvgIterations);
    state.counters["bullets"] = LiveBattle::inFlight("Bullet");
    state.counters["missiles"] = LiveBattle::inFlight("Missile3");
    reportPhysicsPhases(state, physics.profile(), profiled);
}

void BM_BattleFrame(benchmark::State& state) { battleFrames(state, false); }
void BM_BattleFrameDrawn(benchmark::State& state) { battleFrames(state, true); }
// The cost per enemy at and past the cap.
void BM_BattleFrameEnemies(benchmark::State& state) { battleFrames(state, false, int(state.range(0))); }

// The window's frame: the battle frame, then its draw list presented by the game's SDL backend
// in a 1080 x 1920 window of SDL's offscreen video driver, drawn by SDL's software renderer
// (what the window does without a GPU), its textures kept from frame to frame.
void BM_BattleFrameWindowDrawing(benchmark::State& state) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    std::unique_ptr<SdlBackend> window;
    try {
        window = std::make_unique<SdlBackend>("Shardline", SDL_Point{1080, 1920});
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    LiveBattle battle;
    if (!battle.ready()) {
        state.SkipWithError("the battle did not fill its register");
        return;
    }
    std::vector<InputEvent> events;
    for (auto _ : state) {
        battle.step();
        window->beginFrame(events);
        window->present(battle.backend.lastDraws());
    }
    const DrawList& draws = battle.backend.lastDraws();
    state.counters["drawn"] = double(draws.world.size() + draws.ui.size());
    state.counters["window_px"] = double(window->screenSize().x * window->screenSize().y);
}

// Box2D alone: the battle's world copied, stepped as the engine steps it (the steps due at 60
// frames a second), the bodies that came and went made and destroyed as they did, the
// kinematic ones placed where they went and the dynamic ones given their velocities before
// each step. The recording is replayed from its first frame again and again, the world
// rebuilt as it was there.
void BM_BareBox2DSteps(benchmark::State& state) {
    const Recording& r = recording();
    b2World world(b2Vec2(0, 0));
    world.SetAllowSleeping(false);
    std::vector<b2Body*> bodies(r.slots, nullptr);
    size_t frame = 0;
    double due = 0;
    long steps = 0;
    double live = 0;
    auto destroy = [&](size_t slot) {
        if (bodies[slot]) world.DestroyBody(bodies[slot]);
        bodies[slot] = nullptr;
    };
    auto runFrame = [&] {
        if (frame % r.frames.size() == 0)
            for (size_t slot = 0; slot < bodies.size(); ++slot) destroy(slot);
        const Recording::Frame& f = r.frames[frame++ % r.frames.size()];
        for (size_t slot : f.gone) destroy(slot);
        for (const auto& [slot, body] : f.born) {
            destroy(slot);
            b2Body* b = world.CreateBody(&body->def);
            for (const auto& fixture : body->fixtures) b->CreateFixture(&fixture);
            bodies[slot] = b;
        }
        for (due += kFrame; due >= kStep - 1e-9; due -= kStep) {
            for (const auto& [slot, pose] : f.poses) {
                b2Body* b = bodies[slot];
                if (b->GetType() == b2_dynamicBody) b->SetLinearVelocity(pose);
                else if (b->GetType() == b2_kinematicBody && !(b->GetPosition() == pose))
                    b->SetTransform(pose, b->GetAngle());
            }
            world.Step(float(kStep), 8, 3);
            ++steps;
        }
        live += double(f.poses.size());
    };
    for (size_t i = 0; i < r.frames.size(); ++i) runFrame();
    steps = 0;
    live = 0;
    for (auto _ : state) runFrame();
    state.counters["bodies"] = benchmark::Counter(live, benchmark::Counter::kAvgIterations);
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

// One turret's shot of a fan of bullets into the swarm and the bullets' flight: the frames
// from the one in which it fires until the last of them is back in its pool. The train's other
// turrets are taken off, and its rate gives a flight time to end before the next shot. The
// cost must grow with the fan no faster than the fan (a fan of one is the frames' own cost).
void BM_TurretFan(benchmark::State& state) {
    const int fan = int(state.range(0));
    // A shot every 3.3 s; a bullet's flight to the turrets' range takes 2.9 s. The iterations
    // are counted (see below) so that all of them end before the battle's 300 s are up.
    constexpr float kRate = 0.3f;
    constexpr int kMostFlightFrames = 300;
    LiveBattle battle;
    battle.backend.setShowingFrames(false);
    if (!battle.ready()) {
        state.SkipWithError("the battle did not fill its register");
        return;
    }
    std::vector<TrainTurretController*> turrets;
    for (const auto& root : battle.engine.activeScene()->roots) root->getComponentsInChildren(turrets);
    if (turrets.empty()) {
        state.SkipWithError("the train has no turret");
        return;
    }
    Ref<TrainTurretController> turret = turrets.front();
    for (size_t i = 1; i < turrets.size(); ++i) battle.engine.destroy(turrets[i]->object());
    UnitInfo& train = *battle.game->Train->getComponent<UnitInfo>();
    train[PropertyType::TrainBullet_Barrel].SetBaseValue(float(fan));
    train[PropertyType::TrainBullet_Rate].SetBaseValue(kRate);
    const auto& inFlight = PoolManager::Required().PrefabPools().at("Bullet")->UsedList;
    int64_t frames = 0, bullets = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Until the turret's cooldown ends in the coming frame, its last shot's bullets all back.
        for (int wait = 0; turret && (turret->CooldownTimer() > kFrame || !inFlight.empty()); ++wait) {
            if (wait == kMostFlightFrames * 2) {
                state.SkipWithError("bullets stay out or the turret never gets ready");
                return;
            }
            battle.step();
        }
        const size_t shots = battle.shots();
        state.ResumeTiming();
        int flight = 0;
        do {
            battle.step();
            bullets = std::max<int64_t>(bullets, int64_t(inFlight.size()));
        } while ((battle.shots() == shots || !inFlight.empty()) && ++flight < kMostFlightFrames);
        frames += flight + 1;
        if (flight == kMostFlightFrames) state.SkipWithError("the shot's bullets did not come back");
    }
    if (!turret || !battle.intact()) state.SkipWithError("the turret or the battle did not last");
    state.counters["bullets"] = double(bullets);
    state.counters["frames"] = benchmark::Counter(double(frames), benchmark::Counter::kAvgIterations);
    state.counters["pressing"] = battle.pressing();
}

BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleFrameDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleFrameWindowDrawing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleFrameEnemies)->Arg(kEnemies)->Arg(600)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TurretFan)->Arg(1)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TurretFan)->Arg(1000)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TurretFan)->Arg(10000)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareBox2DSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareCrowdUpdate)->Unit(benchmark::kMicrosecond);

// The physics step of a battle: 301 kinematic enemies (a hit circle and an attack box, both
// triggers, on child objects) placed by transform every step as their agents would place them,
// around a dynamic player with a solid hit circle and a pickup magnet. Our world's step against
// the bare Box2D step over the same bodies, fixtures, filters and moves.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "bench/PhysicsPhases.h"
#include "platform/core/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"

// Counts C++ allocations, to show that a step in steady state makes none. Kept out of line so
// that the compiler pairs every delete with this new, not with the malloc inside it.
static long allocations = 0;
[[gnu::noinline]] void* operator new(std::size_t n) {
    ++allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {
using namespace platform;

constexpr int kEnemies = 301;
constexpr float kStep = 0.02f;
constexpr int kWarmUpSteps = 1000;
// Layers: player hit box 1, enemies 2, magnet 3 (which only pulls pickups).
constexpr int kPlayerLayer = 1, kEnemyLayer = 2, kMagnetLayer = 3;

// Where the enemies are: spread round the player between 1.5 and 15 units, as agents kept apart
// by their separation would be, each circling it and stepping in and out a little.
struct Crowd {
    struct Enemy {
        float radius, angle, turn, phase;
    };
    std::vector<Enemy> enemies;
    std::vector<Vec2> at = std::vector<Vec2>(kEnemies);
    uint32_t seed = 12345;
    float time = 0;

    float draw() {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / 16777216.0f;
    }
    Crowd() {
        for (int i = 0; i < kEnemies; ++i)
            enemies.push_back({1.5f + 13.5f * draw(), 6.2831853f * draw(), 0.2f + 0.4f * draw(), 6.2831853f * draw()});
    }
    void advance(Vec2 player) {
        time += kStep;
        for (size_t i = 0; i < enemies.size(); ++i) {
            Enemy& e = enemies[i];
            e.angle += e.turn * kStep;
            float r = e.radius + 0.5f * std::sin(time + e.phase);
            at[i] = player + Vec2{std::cos(e.angle), std::sin(e.angle)} * r;
        }
    }
};

// The player circles round the origin.
Vec2 playerVelocity(int step) { return Vec2{std::cos(step * 0.01f), std::sin(step * 0.01f)} * 2.0f; }

// Counts contact calls, as the enemy controller and the player would receive them.
struct Listener : Component {
    long calls = 0;
    void onTriggerEnter(Collider2D&) override { ++calls; }
    void onTriggerStay(Collider2D&) override { ++calls; }
    void onTriggerExit(Collider2D&) override { ++calls; }
};

void reportAllocations(benchmark::State& state, long before) {
    state.counters["allocs/step"] =
        benchmark::Counter(double(allocations - before), benchmark::Counter::kAvgIterations);
}

struct OurBattle {
    HeadlessBackend backend;
    Engine engine{backend};
    PhysicsWorld& world = engine.system<PhysicsWorld>();
    Body2D* player = nullptr;
    std::vector<SceneObject*> enemies;
    std::vector<Listener*> listeners;
    SceneObject* camera = nullptr;

    explicit OurBattle(bool withCamera) {
        Log::setEchoToStderr(false);
        world.setLayersCollide(kMagnetLayer, kEnemyLayer, false);
        SceneObject& p = engine.createObject("Player");
        p.setLayer(kPlayerLayer);
        player = p.addComponent<Body2D>();
        player->setFixedRotation(true);
        p.addComponent<CircleCollider2D>();
        listeners.push_back(p.addComponent<Listener>());
        SceneObject& magnet = engine.createObject("Magnet", &p);
        magnet.setLayer(kMagnetLayer);
        auto* field = magnet.addComponent<CircleCollider2D>();
        field->setTrigger(true);
        field->setRadius(3);
        for (int i = 0; i < kEnemies; ++i) {
            SceneObject& e = engine.createObject("Enemy");
            e.setLayer(kEnemyLayer);
            e.addComponent<Body2D>()->setType(BodyType2D::Kinematic);
            listeners.push_back(e.addComponent<Listener>());
            SceneObject& hit = engine.createObject("Hit", &e);
            hit.setLayer(kEnemyLayer);
            auto* circle = hit.addComponent<CircleCollider2D>();
            circle->setTrigger(true);
            circle->setRadius(0.4f);
            SceneObject& attack = engine.createObject("Attack", &e);
            attack.setLayer(kEnemyLayer);
            attack.setLocalPosition({0.3f, 0, 0});
            auto* box = attack.addComponent<BoxCollider2D>();
            box->setTrigger(true);
            box->setSize({0.8f, 0.8f});
            enemies.push_back(&e);
        }
        if (withCamera) {
            // The battle camera's view (orthographic size 30 on a portrait screen) touching every
            // enemy it shows.
            camera = &engine.createObject("Camera");
            auto* b = camera->addComponent<Body2D>();
            b->setType(BodyType2D::Kinematic);
            b->setFullKinematicContacts(true);
            auto* view = camera->addComponent<BoxCollider2D>();
            view->setTrigger(true);
            view->setSize({33.75f, 60});
            listeners.push_back(camera->addComponent<Listener>());
        }
    }
    void step(Crowd& crowd, int n) {
        Vec2 at = player->position();
        crowd.advance(at);
        for (size_t i = 0; i < enemies.size(); ++i) enemies[i]->setPosition({crowd.at[i].x, crowd.at[i].y, 0});
        if (camera) camera->setPosition({at.x, at.y, -10});
        player->setVelocity(playerVelocity(n));
        world.fixedStep(kStep);
    }
    long calls() const {
        long n = 0;
        for (const Listener* l : listeners) n += l->calls;
        return n;
    }
};

void runOurs(benchmark::State& state, bool withCamera) {
    OurBattle battle(withCamera);
    Crowd crowd;
    int n = 0;
    for (; n < kWarmUpSteps; ++n) battle.step(crowd, n);
    long before = allocations, callsBefore = battle.calls();
    const PhysicsProfile profiled = battle.world.profile();
    for (auto _ : state) battle.step(crowd, n++);
    reportAllocations(state, before);
    state.counters["calls/step"] =
        benchmark::Counter(double(battle.calls() - callsBefore), benchmark::Counter::kAvgIterations);
    reportPhysicsPhases(state, battle.world.profile(), profiled);
}

void BM_OurWorldStep(benchmark::State& state) { runOurs(state, false); }
void BM_OurWorldStepWithCameraContacts(benchmark::State& state) { runOurs(state, true); }

struct BareBattle {
    b2World world{b2Vec2(0, 0)};
    b2Body* player = nullptr;
    std::vector<b2Body*> enemies;

    static b2Filter layer(int l, uint16_t ignored = 0) {
        b2Filter f;
        f.categoryBits = uint16_t(1u << l);
        f.maskBits = uint16_t(0xFFFF & ~ignored);
        return f;
    }
    BareBattle() {
        world.SetAllowSleeping(false);
        b2BodyDef pd;
        pd.type = b2_dynamicBody;
        pd.fixedRotation = true;
        player = world.CreateBody(&pd);
        b2CircleShape hit;
        hit.m_radius = 0.5f;
        b2FixtureDef hitDef;
        hitDef.shape = &hit;
        hitDef.density = 1;
        hitDef.filter = layer(kPlayerLayer);
        player->CreateFixture(&hitDef);
        b2CircleShape field;
        field.m_radius = 3;
        b2FixtureDef fieldDef;
        fieldDef.shape = &field;
        fieldDef.isSensor = true;
        fieldDef.filter = layer(kMagnetLayer, 1u << kEnemyLayer);
        player->CreateFixture(&fieldDef);
        for (int i = 0; i < kEnemies; ++i) {
            b2BodyDef ed;
            ed.type = b2_kinematicBody;
            b2Body* e = world.CreateBody(&ed);
            b2CircleShape circle;
            circle.m_radius = 0.4f;
            b2FixtureDef cd;
            cd.shape = &circle;
            cd.isSensor = true;
            cd.filter = layer(kEnemyLayer, 1u << kMagnetLayer);
            e->CreateFixture(&cd);
            b2PolygonShape box;
            box.SetAsBox(0.4f, 0.4f, b2Vec2(0.3f, 0), 0);
            b2FixtureDef bd = cd;
            bd.shape = &box;
            e->CreateFixture(&bd);
            enemies.push_back(e);
        }
    }
    void step(Crowd& crowd, int n, bool restEnemies) {
        const b2Vec2& p = player->GetPosition();
        crowd.advance({p.x, p.y});
        for (size_t i = 0; i < enemies.size(); ++i) {
            enemies[i]->SetTransform(b2Vec2(crowd.at[i].x, crowd.at[i].y), 0);
            if (restEnemies) enemies[i]->SetAwake(false);
        }
        Vec2 v = playerVelocity(n);
        player->SetLinearVelocity(b2Vec2(v.x, v.y));
        world.Step(kStep, 8, 3);
    }
};

void runBare(benchmark::State& state, bool restEnemies) {
    BareBattle battle;
    Crowd crowd;
    int n = 0;
    for (; n < kWarmUpSteps; ++n) battle.step(crowd, n, restEnemies);
    long before = allocations;
    for (auto _ : state) battle.step(crowd, n++, restEnemies);
    reportAllocations(state, before);
}

void BM_BareBox2DStep(benchmark::State& state) { runBare(state, false); }
// With the enemies asleep between their teleports, as our world keeps kinematic bodies that
// stand still: the fair measure of what our adapter adds.
void BM_BareBox2DStepRestingEnemies(benchmark::State& state) { runBare(state, true); }
} // namespace

BENCHMARK(BM_BareBox2DStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareBox2DStepRestingEnemies)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OurWorldStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OurWorldStepWithCameraContacts)->Unit(benchmark::kMicrosecond);

// Once warm, neither switching pooled objects on and off (their physics bodies and contacts,
// the pools' own bookkeeping) nor a steady frame allocates, with the weapons' bullets and
// missiles in flight too.
#include <functional>
#include <string>

#include "Bullet.h"
#include "DataEditors/UnitData.h"
#include "HurtFlash.h"
#include "Missile.h"
#include "SoundManager.h"
#include "Train/TrainWeapon/TrainTurretController.h"
#include "Utilities/PoolManager.h"
#include "game/enemy/EnemyFixture.h"
#include "game/train/WeaponRunner.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectBox.h"
#include "platform/ui/TextLabel.h"
#include "support/AllocationCounter.h"
#include "support/EngineFixture.h"
#include "support/TempResources.h"

using namespace platform;

namespace {
constexpr int kWarmRounds = 3;
constexpr int kCountedRounds = 10;

// Counts the exits of one object from its object's trigger, and at each switches another
// object off and on again, so that contact endings run within contact endings.
struct RestartOnExit : Component {
    Ref<SceneObject> leaving, restarted;
    int exits = 0;
    void onTriggerExit(Collider2D& other) override {
        if (&other.object() != leaving.get()) return;
        ++exits;
        if (SceneObject* o = restarted.get()) {
            o->setActive(false);
            o->setActive(true);
        }
    }
};

struct Ticker : Component {
    int ticks = 0;
    void Tick() { ++ticks; }
    static void describe(ComponentDescribe<Ticker>& d) { d.method("Tick", &Ticker::Tick); }
};
} // namespace

class WarmEngineTest : public EngineTest {
protected:
    WarmEngineTest() { backend.setFrameSeconds(Clock::kFixedStep); } // one physics step a frame

    SceneObject& dynamicCircle(const std::string& name, Vec2 at) {
        SceneObject& o = make(name);
        o.setPosition({at.x, at.y, 0});
        o.addComponent<Body2D>();
        o.addComponent<CircleCollider2D>()->setRadius(0.2f);
        return o;
    }
};

TEST_F(WarmEngineTest, ABodyInTouchSwitchedOffAndOnAgainAllocatesNothing) {
    SceneObject& zone = make("zone");
    BoxCollider2D& zoneBox = *zone.addComponent<BoxCollider2D>();
    zoneBox.setSize({2, 2});
    zoneBox.setTrigger(true);
    SceneObject& mover = dynamicCircle("mover", {0, 0});
    SceneObject& guest = dynamicCircle("guest", {0.6f, 0.6f});
    auto& listener = *zone.addComponent<RestartOnExit>();
    listener.leaving = &mover;
    listener.restarted = &guest;
    auto round = [&] {
        frames(1); // in touch again
        return countAllocations([&] {
            mover.setActive(false);
            mover.setActive(true);
        });
    };
    for (int i = 0; i < kWarmRounds; ++i) round();
    int exitsBefore = listener.exits;
    AllocationCount made;
    for (int i = 0; i < kCountedRounds; ++i) made += round();
    EXPECT_EQ(listener.exits - exitsBefore, kCountedRounds); // each switching off ended a contact
    EXPECT_EQ(made.count, 0) << made.bytes << " bytes";
}

class WarmPoolTest : public EngineTest {
protected:
    PoolManager* pools = nullptr;

    void SetUp() override {
        JsonAsset<UnitData>::LoadFromText("{}", true); // no monsters: no unit pools to fill
        auto manager = Document::parse("pools", R"({"objects": [{"name": "Pools", "components": [{"type": "PoolManager",
            "fields": {"PrefabResourceName": ["Exp", "Bullet"]}}]}]})");
        pools = engine->instantiate(*manager)->getComponent<PoolManager>();
        pools->ProcessPrePool();
        while (pools->PreProcess < 1) frames(1);
    }
    void TearDown() override { JsonAsset<UnitData>::Unload(); }

    static constexpr int kPairsPerFrame = 10;

    // Rounds of pairs of GetObject and Release, each round followed by a frame, as a battle uses
    // the pools.
    AllocationCount pairs(const std::string& name, int rounds) {
        AllocationCount made;
        for (int i = 0; i < rounds; ++i) {
            made += countAllocations([&] {
                for (int k = 0; k < kPairsPerFrame; ++k) pools->Release(name, &pools->GetObject(name));
            });
            frames(1);
        }
        return made;
    }
    // Warm: every free object of the pool has been handed out once.
    int roundsThroughPool(const std::string& name) const {
        return pools->PrefabPools().at(name)->FreeCount() / kPairsPerFrame + 1;
    }
};

TEST_F(WarmPoolTest, AWarmGetAndReleaseAllocatesNothingWithOrWithoutAPhysicsBody) {
    for (const std::string name : {"Exp", "Bullet"}) { // a sprite and a body; a sprite only
        pairs(name, roundsThroughPool(name));
        AllocationCount made = pairs(name, kCountedRounds);
        EXPECT_EQ(made.count, 0) << name << ": " << made.bytes << " bytes";
    }
    EXPECT_TRUE(pools->PrefabPools().at("Exp")->FreeList.front()->getComponent<Body2D>());
}

// A scene that draws, animates and moves the same way frame after frame: sprites of several
// sorting orders, a looping skeleton with a completion handler too big to be stored in place,
// canvases of several sort orders with a label, a body sliding through a trigger and a
// repeating timed call.
TEST_F(WarmEngineTest, ASteadyFrameAllocatesNothing) {
    TempResources res;
    for (const char* frame : {"Img/A/0", "Img/A/1"}) res.sprite(frame);
    SpriteRef sprite = Assets::load<Sprite>("Img/A/0");
    for (int order : {3, -1, 3, 0}) {
        auto* drawer = make("drawer").addComponent<SpriteRenderer>();
        drawer->sprite = sprite;
        drawer->drawOrder = order;
    }
    SceneObject& walker = make("walker");
    auto* skeleton = walker.addComponent<SkeletonAnimation>();
    walker.addComponent<MeshRenderer>();
    skeleton->addAnimation({"walk", {"Img/A/0", "Img/A/1"}, 0.05f, 0, {}});
    int runs = 0;
    std::function<void()> onRun = [&runs] { ++runs; };
    std::string label = "a name longer than any stored in place";
    skeleton->state().setAnimation(0, "walk", true)->onComplete = {*skeleton, [onRun, label](TrackEntry&) { onRun(); }};
    for (int sortOrder : {2, 0, 1}) {
        SceneObject& canvas = make("canvas");
        canvas.addComponent<Canvas>()->sortOrder = sortOrder;
        SceneObject& panel = make("panel", &canvas);
        panel.addComponent<RectBox>()->sizeDelta = {100, 100};
        panel.addComponent<Image>();
    }
    SceneObject& hud = make("hud");
    hud.addComponent<Canvas>();
    SceneObject& wave = make("wave", &hud);
    wave.addComponent<RectBox>()->sizeDelta = {200, 50};
    wave.addComponent<TextLabel>()->text = "Wave 3";
    SceneObject& zone = make("zone");
    BoxCollider2D& zoneBox = *zone.addComponent<BoxCollider2D>();
    zoneBox.setSize({100, 2});
    zoneBox.setTrigger(true);
    SceneObject& slider = dynamicCircle("slider", {0, 0});
    slider.getComponent<Body2D>()->setVelocity({1, 0});
    auto* ticker = make("ticker").addComponent<Ticker>();
    ticker->invokeRepeating("Tick", 0, 0.1f);

    frames(30);
    const int runsBefore = runs, ticksBefore = ticker->ticks;
    AllocationCount made = countAllocations([&] { frames(60); });
    EXPECT_EQ(made.count, 0) << made.bytes << " bytes";
    EXPECT_GT(runs, runsBefore); // the handler ran
    EXPECT_GT(ticker->ticks, ticksBefore);
    EXPECT_EQ(backend.lastDraws().world.size(), 5u);
    EXPECT_EQ(backend.lastDraws().ui.size(), 4u);
}

// Every hit makes its flash anew, killing the one still running; once warm, the tweens come
// from their pool.
TEST_F(WarmEngineTest, AFlashAtEveryHitAllocatesNothing) {
    auto* mesh = make("enemy").addComponent<MeshRenderer>();
    TweenSequence flash;
    auto hits = [&](int n) {
        for (int i = 0; i < n; ++i) {
            HurtFlash(flash, *mesh, {1, 1, 1, 1});
            frames(i % 2 ? 3 : 20); // hit again mid-flash, or after it has faded
        }
    };
    hits(kWarmRounds * 2);
    AllocationCount made = countAllocations([&] { hits(kCountedRounds); });
    EXPECT_EQ(made.count, 0) << made.bytes << " bytes";
    HurtFlash(flash, *mesh, {1, 0, 0, 1});
    frames(1);
    const Color fading = mesh->material().getColor("_Tint");
    EXPECT_GT(fading.r, 0.5f);
    EXPECT_EQ(fading.g, 0.0f);
    frames(20);
    EXPECT_EQ(mesh->material().getColor("_Tint"), Color::clear());
}

// The battle's weapons at work, nothing hit: a turret firing fans of slow bullets (search, turn
// and fire over and over) and the missile weapon launching slow missiles that end in flight, at
// enemies too far to reach. Hits and blasts are left out here: the flash of a hit and a blast
// made from its template have tests of their own.
class WarmWeaponsTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        if (HasFatalFailure()) return;
        // The headless log of what sounded keeps a record of every shot.
        engine->destroy(SoundManager::GetInstance()->object());
        UnitInfo& train = *game->Train->getComponent<UnitInfo>();
        for (auto [type, value] : {std::pair{PropertyType::TrainBullet_Rate, 6.0f},
                                   {PropertyType::TrainBullet_Speed, 1.0f},
                                   {PropertyType::TrainBullet_Range, 100.0f},
                                   {PropertyType::TrainBullet_Barrel, 3.0f},
                                   {PropertyType::TrainBullet_RotateSpeed, 90.0f}})
            train[type].SetBaseValue(value);
        // In view (an enemy out of view leaves the register), 37 units and more from the weapons.
        for (Vec3 at : {Vec3{-15, 27, 0}, Vec3{0, 27, 0}, Vec3{15, 27, 0}}) far.push_back(&spawnIdle(at));
        missiles().InitPrePool({});
        for (const auto& m : missiles().FreeList) m->getComponent<Missile>()->speed = 2; // 18 s to the nearest
        turret = run("Train/Turret", {0, -10, 0});
        run("Train/MissileLauncher", {5, -10, 0});
    }
    TrainWeapon* run(const char* templ, Vec3 at) {
        SceneObject* o = engine->instantiate(templ);
        o->setPosition(at);
        auto* weapon = o->getComponent<TrainWeapon>();
        make("runner").addComponent<WeaponRunner>()->weapon = weapon;
        return weapon;
    }
    static PrefabPool& missiles() { return *PoolManager::GetInstance()->PrefabPools().at("Missile3"); }
    static PrefabPool& bullets() { return *PoolManager::GetInstance()->PrefabPools().at("Bullet"); }

    std::vector<EnemyBaseController*> far;
    TrainWeapon* turret = nullptr;
};

TEST_F(WarmWeaponsTest, BulletsAndMissilesInFlightAllocateNothingOnceWarm) {
    frames(60 * 12); // past two launches of each launcher and a missile's whole life
    const int madeBefore = bullets().Size() + missiles().Size();
    AllocationCount made = countAllocations([&] { frames(60 * 6); });
    EXPECT_EQ(made.count, 0) << made.bytes << " bytes";
    EXPECT_EQ(bullets().Size() + missiles().Size(), madeBefore); // no pool grew: all reused
    EXPECT_GT(bullets().UsedCount(), 20);
    EXPECT_GE(missiles().UsedCount(), 2);
    for (EnemyBaseController* e : far)
        EXPECT_EQ(e->getComponent<UnitInfo>()->GetResource(ResourceType::Health),
                  e->getComponent<UnitInfo>()->Value(PropertyType::MaxHealth));
}

// The registry's answers to the weapons, the turret's and a bullet's searches and a ricochet.
TEST_F(WarmWeaponsTest, TheWeaponsQueriesOfTheRegistryAllocateNothing) {
    frames(2);
    Bullet& bullet = Bullet::TakeFromPool();
    bullet.ReStart({0, 0, 0}, Quat::identity(), Vec3::one(), 0, 3);
    UnitInfo& unit = *far[0]->getComponent<UnitInfo>();
    auto queries = [&] {
        Vec3 sum = registry->GetEnemyPositions().empty() ? Vec3{} : registry->GetEnemyPositions()[0];
        sum += static_cast<TrainTurretController*>(turret)->FindNearestEnemy();
        sum += bullet.FindNearestEnemy(&unit);
        bullet.Ricochet(*far[1]);
        if (EnemyBaseController* e = registry->GetEnemyAt(registry->totalEnemyCount() - 1))
            sum += e->object().position();
        return sum;
    };
    queries(); // the registry's list of positions is made once
    AllocationCount made = countAllocations([&] {
        for (int i = 0; i < 100; ++i) queries();
    });
    EXPECT_EQ(made.count, 0) << made.bytes << " bytes";
}

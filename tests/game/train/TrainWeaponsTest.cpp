#include <cmath>
#include <vector>

#include "Train/TrainWeapon/TrainTurretController.h"
#include "Train/TrainWeapon/TrainWeaponMissile.h"
#include "Utilities/PoolBound.h"
#include "game/projectiles/ProjectileFixture.h"
#include "game/train/WeaponRunner.h"
#include "platform/core/Document.h"

using namespace platform;

namespace {
constexpr Vec3 kTurretAt{0, -10, 0};
constexpr float kMuzzle = 0.75f; // up the turret's y axis, in the template
} // namespace

// The real weapon templates, placed by the test and run as a car runs them, with the train
// unit of the real battle, in frames of 1/16 s.
class TrainWeaponTest : public ProjectileTest {
protected:
    void SetUp() override {
        ProjectileTest::SetUp();
        if (HasFatalFailure()) return;
        backend.setFrameSeconds(0.0625);
        frames(1);
    }

    template <class W>
    W& weapon(const std::string& templ, Vec3 at = kTurretAt) {
        SceneObject* o = engine->instantiate(templ);
        o->setPosition(at);
        make("runner").addComponent<WeaponRunner>()->weapon = o->getComponent<TrainWeapon>();
        return *o->getComponent<W>();
    }
    TrainTurretController& turret() { return weapon<TrainTurretController>("Train/Turret"); }
    UnitInfo& train() { return *game->Train->getComponent<UnitInfo>(); }
    void stat(PropertyType type, float value) { train()[type].SetBaseValue(value); }
    size_t shots() { return backend.audioLog().playCount("Audio/Effect06_TurretShot"); }
    // The bullets a frame handed out.
    std::vector<Bullet*> frameShot() {
        std::vector<Ref<SceneObject>> before = pool("Bullet").UsedList.toVector();
        frames(1);
        std::vector<Bullet*> out;
        for (const auto& used : pool("Bullet").UsedList)
            if (std::find(before.begin(), before.end(), used) == before.end())
                out.push_back(used->getComponent<Bullet>());
        return out;
    }
    static float angleOf(Vec3 v) { return std::atan2(v.y, v.x) * kRadToDeg; }
};

// The shot of a turret facing its rest way (up): the fan about the muzzle's direction, and each
// bullet made of the train unit's properties, whole numbers truncated.
TEST_F(TrainWeaponTest, AShotIsAFanOfBulletsMadeOfTheTrainsTurretProperties) {
    struct Case {
        float barrel, spread, dmg, speed, size, pier, rico;
        std::vector<float> angles; // about the muzzle's direction
        int damage;
        float bulletSpeed, scale;
        int piercing, ricochet;
    };
    const Case cases[] = {
        {0.7f, 3, 2.9f, 5.5f, 0, 1.9f, 2.5f, {0}, 2, 5, 1, 1, 2},
        {2.9f, 3, 1, 14, -2, 0, 0, {-1.5f, 1.5f}, 1, 14, 1, 0, 0},
        {3, 3, 6, 14, 1.5f, 0, 0, {-3, 0, 3}, 6, 14, 1.5f, 0, 0},
        {-1, 10, 6, 14, 1, -1, 0, {0}, 6, 14, 1, -1, 0},
        {1, 0, 6, 14, 1, 1e30f, 1e30f, {0}, 6, 14, 1, kPoolBound, kPoolBound},
    };
    stat(PropertyType::TrainBullet_Rate, -1); // ready at once: search, fire, search, fire
    stat(PropertyType::TrainBullet_Range, 12);
    spawnIdle(kTurretAt + Vec3{6, 0, 0});
    TrainTurretController& t = turret();
    frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "barrel " << c.barrel);
        stat(PropertyType::TrainBullet_Barrel, c.barrel);
        stat(PropertyType::TrainBullet_BarrelAngle, c.spread);
        stat(PropertyType::TrainBullet_Dmg, c.dmg);
        stat(PropertyType::TrainBullet_Speed, c.speed);
        stat(PropertyType::TrainBullet_Size, c.size);
        stat(PropertyType::TrainBullet_Piercing, c.pier);
        stat(PropertyType::TrainBullet_Ricochet, c.rico);
        LogCapture log;
        std::vector<Bullet*> fan = frameShot();
        if (fan.empty()) fan = frameShot(); // the searching frame came first
        ASSERT_EQ(fan.size(), c.angles.size());
        for (size_t i = 0; i < fan.size(); ++i) {
            const Bullet& b = *fan[i];
            EXPECT_NEAR(angleOf(heading(b)), 90 + c.angles[i], 1e-3f) << i;
            EXPECT_EQ(b.FiredFrom(), (kTurretAt + Vec3{0, kMuzzle, 0}));
            EXPECT_EQ(b.damage, c.damage);
            EXPECT_EQ(b.bulletSpeed, c.bulletSpeed);
            EXPECT_EQ(b.MaxDistance, 12);
            EXPECT_EQ(b.object().localScale(), (Vec3{c.scale, c.scale, c.scale}));
            EXPECT_EQ(b.piercing, c.piercing);
            EXPECT_EQ(b.ricochet, c.ricochet);
        }
        EXPECT_EQ(log.count(LogLevel::Error), c.piercing == kPoolBound ? 2u : 0u);
    }
    EXPECT_EQ(t.WeaponType(), Tanglewick::EnumSets::TrainWeaponType::Turret);
}

// A barrel count beyond what the pools serve would make one shot a fan of billions.
TEST_F(TrainWeaponTest, TheFanIsAWholeNumberOfBulletsFromOneToWhatThePoolsServe) {
    struct Case {
        float barrel;
        int bullets;
        bool cut;
    };
    const Case cases[] = {{0.7f, 1, false},
                          {2.9f, 2, false},
                          {-1, 1, false},
                          {NAN, 1, false},
                          {100000.5f, kPoolBound, false},
                          {100001, kPoolBound, true},
                          {1e30f, kPoolBound, true}};
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(TrainTurretController::FanSize(c.barrel), c.bullets) << c.barrel;
        EXPECT_EQ(log.count(LogLevel::Error), c.cut ? 1u : 0u) << c.barrel;
        if (c.cut) {
            EXPECT_TRUE(log.contains(LogLevel::Error, "TrainTurretController TrainBullet_Barrel of "));
        }
    }
}

TEST_F(TrainWeaponTest, TheNearestLivingEnemyWithinTheRangeIsTheTarget) {
    stat(PropertyType::TrainBullet_Range, 12);
    TrainTurretController& t = turret();
    frames(1);
    EXPECT_EQ(t.FindNearestEnemy(), Vec3::one());
    EnemyBaseController& edge = spawnIdle(kTurretAt + Vec3{0, 12, 0}); // exactly at the range
    spawnIdle(kTurretAt + Vec3{12.01f, 0, 0});
    EXPECT_EQ(t.FindNearestEnemy(), edge.object().position());
    EnemyBaseController& near = spawnIdle(kTurretAt + Vec3{-3, 0, 0});
    EXPECT_EQ(t.FindNearestEnemy(), near.object().position());
    near.DamageTaken(1000, 0); // dying: no target
    EXPECT_EQ(t.FindNearestEnemy(), edge.object().position());
}

// Search (one frame), turn while cooling down, fire when ready (the way it faces), search again.
TEST_F(TrainWeaponTest, ATurretSearchesTurnsWhileCoolingDownAndFiresTheWayItFaces) {
    stat(PropertyType::TrainBullet_Rate, 0.25f); // 4 s: time enough to turn
    stat(PropertyType::TrainBullet_RotateSpeed, 90);
    TrainTurretController& t = turret();
    frames(10);
    EXPECT_EQ(shots(), 0u); // nothing in range
    spawnIdle(kTurretAt + Vec3{6, 0, 0});
    frames(1); // found
    EXPECT_EQ(shots(), 0u);
    std::vector<Bullet*> first = frameShot(); // ready from the start: fired up, unaimed
    ASSERT_EQ(first.size(), 1u);
    EXPECT_NEAR(angleOf(heading(*first[0])), 90, 1e-3f);

    Quat before = t.object().rotation();
    frames(1); // the search for the next target
    EXPECT_EQ(t.object().rotation(), before);
    for (int i = 0; i < 20; ++i) {
        before = t.object().rotation();
        frames(1);
        EXPECT_LE(angleBetween(before, t.object().rotation()), 90 * 0.0625f + 1e-3f);
    }
    Vec3 up = t.object().rotation() * Vec3{0, 1, 0};
    EXPECT_EQ(up, (Vec3{1, 0, 0})); // its y axis on the target
    std::vector<Bullet*> aimed;
    for (int i = 0; i < 64 && aimed.empty(); ++i) aimed = frameShot();
    ASSERT_EQ(aimed.size(), 1u);
    EXPECT_EQ(heading(*aimed[0]), (Vec3{1, 0, 0})); // the muzzle's x lies along the turret's y
    EXPECT_EQ(aimed[0]->FiredFrom(), (kTurretAt + Vec3{kMuzzle, 0, 0}));
}

TEST_F(TrainWeaponTest, TheRateSetsTheCooldownOnGameTimeAndARateOfZeroNeverFiresAgain) {
    spawnIdle(kTurretAt + Vec3{0, 6, 0});
    stat(PropertyType::TrainBullet_Rate, 2);
    turret();
    std::vector<int> shotFrames;
    for (int frame = 0; frame < 40; ++frame) {
        size_t before = shots();
        Time::setTimeScale(frame >= 20 && frame < 30 ? 0 : 1); // ten frames paused
        frames(1);
        if (shots() > before) shotFrames.push_back(frame);
    }
    Time::setTimeScale(1);
    // 0.5 s are 8 frames; the pause holds the cooldown.
    EXPECT_EQ(shotFrames, (std::vector<int>{1, 9, 17, 35}));

    stat(PropertyType::TrainBullet_Rate, 0);
    size_t before = shots();
    frames(40);
    EXPECT_EQ(shots() - before, 1u); // the shot it was ready for; then never again
}

TEST_F(TrainWeaponTest, ATurretDoesNothingUntilItsStartHasBoundTheTrain) {
    spawnIdle(kTurretAt + Vec3{0, 6, 0});
    SceneObject* o = engine->instantiate("Train/Turret");
    o->setPosition(kTurretAt);
    auto& t = *o->getComponent<TrainTurretController>();
    for (int i = 0; i < 3; ++i) t.AttackLogic(); // before its start step
    EXPECT_EQ(shots(), 0u);

    LogCapture log;
    game->Train = nullptr;
    TrainTurretController& orphan = turret();
    frames(10);
    EXPECT_TRUE(log.contains(LogLevel::Error, "names no train unit"));
    EXPECT_EQ(shots(), 0u);
    EXPECT_EQ(orphan.FindNearestEnemy(), Vec3::one());
}

// With the real train's stats (damage 6 against a pig man's 20 health), the bullets land.
TEST_F(TrainWeaponTest, ATurretKillsAnEnemyInFrontOfIt) {
    EnemyBaseController& e = spawnIdle(kTurretAt + Vec3{0, 5, 0});
    turret();
    int killsBefore = registry->KillCount();
    using Tanglewick::EnumSets::EnemyBehaviour;
    for (int i = 0; i < 96 && e.State() <= EnemyBehaviour::Attack; ++i) frames(1);
    EXPECT_GT(e.State(), EnemyBehaviour::Attack);
    EXPECT_EQ(registry->KillCount(), killsBefore + 1);
}

// The missile weapon: launch points 0 and 1, an enemy drawn from the whole register each frame,
// each launcher's five seconds counted only in frames that drew one.
TEST_F(TrainWeaponTest, TheMissileWeaponFiresItsFirstTwoLaunchersAtDrawnEnemies) {
    auto doc = Document::parse("three points", R"({"objects": [{"name": "Launcher", "components": [
        {"type": "TrainWeaponMissile", "fields": {"_launchers": [{"ref": "a"}, {"ref": "b"}, {"ref": "c"}]}}],
        "children": [{"name": "A", "id": "a", "position": [-1, 0, 0]}, {"name": "B", "id": "b", "position": [1, 0, 0]},
                     {"name": "C", "id": "c", "position": [0, 3, 0]}]}]})");
    SceneObject* o = engine->instantiate(*doc);
    o->setPosition(kTurretAt);
    auto& w = *o->getComponent<TrainWeaponMissile>();
    make("runner").addComponent<WeaponRunner>()->weapon = &w;
    auto launched = [&] {
        std::vector<Ref<SceneObject>> before = pool("Missile3").UsedList.toVector();
        frames(1);
        std::vector<Vec3> from;
        for (const auto& used : pool("Missile3").UsedList)
            if (std::find(before.begin(), before.end(), used) == before.end()) from.push_back(used->position());
        return from;
    };
    for (int i = 0; i < 40; ++i) ASSERT_TRUE(launched().empty()); // no enemies: no draw, no count
    EXPECT_EQ(w.Launcher(0).TimeLeft(), 0);

    EnemyBaseController& dying = spawnIdle({0, 20, 0});
    dying.DamageTaken(1000, 0); // still registered for 2 s, and drawn
    std::vector<Vec3> from = launched();
    spawnIdle({0, 30, 0}); // drawn once the dying one is gone
    EXPECT_EQ(from, (std::vector<Vec3>{kTurretAt + Vec3{-1, 0, 0}, kTurretAt + Vec3{1, 0, 0}}));
    int frame = 1;
    for (; frame < 200 && launched().empty(); ++frame) {}
    EXPECT_EQ(frame, 80); // 5 s later
    for (size_t i : {2u, 3u}) EXPECT_EQ(w.Launcher(i).TimeLeft(), 0) << i;
    EXPECT_EQ(w.WeaponType(), Tanglewick::EnumSets::TrainWeaponType::Missile);
}

TEST_F(TrainWeaponTest, AMissileWeaponWithoutLaunchPointsLaunchesFromItselfAndNeedsNoTrain) {
    LogCapture log;
    game->Train = nullptr;
    auto doc =
        Document::parse("bare", R"({"objects": [{"name": "Bare", "components": [{"type": "TrainWeaponMissile"}]}]})");
    SceneObject* o = engine->instantiate(*doc);
    o->setPosition(kTurretAt);
    auto& w = *o->getComponent<TrainWeaponMissile>();
    make("runner").addComponent<WeaponRunner>()->weapon = &w;
    spawnIdle({0, 20, 0});
    frames(1);
    ASSERT_EQ(w.launchers().size(), 1u);
    EXPECT_EQ(w.launchers()[0].get(), o);
    EXPECT_EQ(pool("Missile3").UsedCount(), 2);
    for (const auto& m : pool("Missile3").UsedList)
        EXPECT_EQ(m->getComponent<Missile>()->locus.bezier.GetPoint(0), kTurretAt.xy());
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
}

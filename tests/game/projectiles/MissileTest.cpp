#include <cmath>
#include <vector>

#include "Train/MissileLauncher.h"
#include "game/projectiles/ProjectileFixture.h"

using namespace platform;

// Missiles of the real template (speed 10, life 10 s) in frames of 1/16 s, so that flight
// times come out in whole frames.
class MissileTest : public ProjectileTest {
protected:
    static constexpr float kFrame = 0.0625f;
    void SetUp() override {
        ProjectileTest::SetUp();
        backend.setFrameSeconds(kFrame);
        frames(1);
    }

    Missile& launch(Vec2 from, Vec2 to, float speed = 10, SceneObject* target = nullptr) {
        SceneObject& o = PoolManager::GetInstance()->GetObject("Missile3");
        Missile& m = *o.getComponent<Missile>();
        m.speed = speed;
        o.setPosition(Vec3(from));
        m.Play(Vec3(from), Vec3(to), target);
        return m;
    }
    static bool flying(const Missile& m) { return inUse("Missile3", m.object()); }
    // Frames until the missile has ended (at most `limit`), with its place after each frame.
    std::vector<Vec3> fly(const Missile& m, int limit = 400) {
        std::vector<Vec3> path;
        for (int i = 0; i < limit && flying(m); ++i) {
            frames(1);
            path.push_back(m.object().position());
        }
        return path;
    }
    static bool finite(Quat q) { return std::isfinite(q.x + q.y + q.z + q.w); }
};

// The flight takes the straight distance over the speed; the missile stands one step behind
// the point it computed and arrives in the frame after its time is up, where it stands.
TEST_F(MissileTest, AnArcOfTwelveUnitsOverBothEndsFlownInTheStraightDistanceOverTheSpeed) {
    Missile& m = launch({0, 0}, {10, 0});
    EXPECT_FLOAT_EQ(m.locus.TotalTime(), 1);
    for (auto [t, x, y] : {std::tuple{0.0f, 0.0f, 0.0f}, {0.5f, 5.0f, 9.0f}, {1.0f, 10.0f, 0.0f}})
        EXPECT_EQ(m.locus.bezier.GetPoint(t), (Vec2{x, y})) << t;
    std::vector<Vec3> path = fly(m);
    ASSERT_EQ(path.size(), 16u); // arrived at the first frame a whole second after the launch
    Vec2 last = m.locus.bezier.GetPoint(15.0f / 16);
    EXPECT_EQ(path.back(), Vec3(last));
    for (size_t i = 0; i + 1 < path.size(); ++i) EXPECT_NE(path[i], (Vec3{10, 0, 0})) << i;
    ASSERT_EQ(blastCount(), 1u);
    EXPECT_EQ(blasts().object().children().front()->position(), Vec3(last));

    Missile& up = launch({0, 0}, {0, 20});
    EXPECT_FLOAT_EQ(up.locus.TotalTime(), 2);
    EXPECT_EQ(up.locus.bezier.GetPoint(0.5f), (Vec2{0, 0.375f * 12 + 0.375f * 32 + 0.125f * 20}));
}

TEST_F(MissileTest, TheMissileFacesAlongItsNextStepAndKeepsTheEndPointOfItsLaunch) {
    EnemyBaseController& target = spawnIdle({8, -6, 0});
    Missile& m = launch({0, -6}, {8, -6}, 10, &target.object());
    EXPECT_EQ(m.locus.Target(), &target.object());
    std::vector<Vec3> path;
    std::vector<Vec3> ups;
    for (int i = 0; i < 40 && flying(m); ++i) {
        if (i == 3) place(target, {20, 10, 0});
        frames(1);
        path.push_back(m.object().position());
        ups.push_back(m.object().rotation() * Vec3{0, 1, 0});
    }
    EXPECT_EQ(m.locus.TargetPosition(), (Vec2{8, -6}));
    EXPECT_EQ(m.locus.bezier.GetPoint(1), (Vec2{8, -6}));
    EXPECT_LT(distance(path.back(), Vec3{8, -6, 0}), 2.5f); // its last step short of it
    for (size_t i = 0; i + 2 < path.size(); ++i) {
        Vec3 step = (path[i + 1] - path[i]).normalised();
        EXPECT_EQ(ups[i], step) << i;
    }
}

TEST_F(MissileTest, AFlightLongerThanItsLifeEndsWithoutABlast) {
    Missile& m = launch({-60, 0}, {60, 0}); // 12 s at speed 10
    std::vector<Vec3> path = fly(m);
    EXPECT_EQ(path.size(), 160u); // 10 s
    EXPECT_EQ(blastCount(), 0u);
}

TEST_F(MissileTest, AMissileTakenAgainGetsAFullLifeOfItsOwn) {
    Missile& first = launch({0, 0}, {10, 0});
    fly(first);
    frames(128); // 8 s after the first launch
    handOutNext(pool("Missile3").FreeList, first.object());
    Missile& again = launch({-60, 0}, {60, 0});
    ASSERT_EQ(&again, &first);
    std::vector<Vec3> path = fly(again);
    EXPECT_EQ(path.size(), 160u); // its own 10 s, not what was left of the first use's
}

// A pooled missile is switched on once when its pool makes it: that must not end a later use.
TEST_F(MissileTest, AMissileMadeAheadOfUseGetsItsWholeLifeAtItsFirstLaunch) {
    pool("Missile3").InitPrePool({});
    frames(128); // 8 s
    Missile& m = launch({-60, 0}, {60, 0});
    EXPECT_EQ(fly(m).size(), 160u);
}

// A flight without length, with or without speed, arrives at the first step with a heading;
// with no speed over a real distance the missile waits at its launch point for its end.
TEST_F(MissileTest, FlightsWithoutLengthOrSpeedHaveDefinedPlacesAndHeadings) {
    struct Case {
        const char* what;
        Vec2 to;
        float speed;
        size_t frames;
        size_t blasts;
    };
    const Case cases[] = {
        {"no length", {2, 3}, 10, 1, 1},
        {"no length, no speed", {2, 3}, 0, 1, 1},
        {"no speed", {12, 3}, 0, 160, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        size_t blastsBefore = blastCount();
        Missile& m = launch({2, 3}, c.to, c.speed);
        EXPECT_TRUE(finite(m.object().rotation()));
        std::vector<Vec3> path = fly(m);
        EXPECT_EQ(path.size(), c.frames);
        for (const Vec3& p : path) EXPECT_EQ(p, (Vec3{2, 3, 0}));
        EXPECT_TRUE(finite(m.object().rotation()));
        EXPECT_EQ(m.object().rotation(), Quat::identity()); // nothing to face: up
        EXPECT_EQ(blastCount() - blastsBefore, c.blasts);
        frames(20); // the blast ends
    }
}

TEST_F(MissileTest, ALauncherFiresAtOnceAndThenOnceEveryFiveSecondsOfCalls) {
    MissileLauncher launcher;
    std::vector<int> firedAt;
    for (int frame = 0; frame < 220; ++frame) {
        int before = pool("Missile3").UsedCount();
        // Called for the first 100 frames, not for the next 50, then again.
        if (frame < 100 || frame >= 150) launcher.Launcher({0, 0, 0}, {0, 30, 0}, nullptr);
        if (pool("Missile3").UsedCount() > before) firedAt.push_back(frame);
        frames(1);
    }
    // 5 s are 80 frames of calls: at call 0, call 80, and (after the pause) call 160 = frame 210.
    EXPECT_EQ(firedAt, (std::vector<int>{0, 80, 210}));
}

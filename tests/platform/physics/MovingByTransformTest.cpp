#include "PhysicsFixture.h"

using namespace platform;

class MovingByTransformTest : public PhysicsTest {
protected:
    // A kinematic enemy trigger, as agents move them.
    SceneObject& enemy(std::string name, Vec2 at, Vec2 size = {1, 1}) {
        SceneObject& o = object(std::move(name), at);
        body(o, BodyType2D::Kinematic);
        box(o, size, true);
        return o;
    }
    // A bullet: a kinematic trigger body that meets kinematic enemies.
    Body2D& bullet(Vec2 at, bool continuous) {
        SceneObject& o = object("bullet", at);
        Body2D& b = body(o, BodyType2D::Kinematic);
        b.setFullKinematicContacts(true);
        b.setContinuous(continuous);
        circle(o, 0.1f, true);
        return b;
    }
    static void place(SceneObject& o, Vec2 at) { o.setPosition({at.x, at.y, 0}); }
    bool heard(const std::string& fragment) const {
        for (const auto& c : calls)
            if (c.find(fragment) != std::string::npos) return true;
        return false;
    }
};

TEST_F(MovingByTransformTest, APooledObjectPlacedAnewTouchesOnlyWhatIsAtItsNewPlace) {
    enemy("a", {0, 0});
    enemy("b", {10, 0});
    SceneObject& shot = bullet({0, 0}, false).object();
    steps(1);
    EXPECT_EQ(count("bullet triggerEnter a"), 1u);
    take();
    // Back to the pool, then out again: switched on first, placed after, as a pool does.
    shot.setActive(false);
    EXPECT_EQ(take(), std::vector<std::string>{"a triggerExit bullet"});
    shot.setActive(true);
    place(shot, {10, 0});
    steps(1);
    EXPECT_EQ(count("bullet triggerEnter b"), 1u);
    EXPECT_FALSE(heard(" a")) << "a call at the old place";
    take();
    // Placed while still in the pool, then switched on.
    shot.setActive(false);
    place(shot, {0, 0});
    shot.setActive(true);
    steps(2);
    EXPECT_EQ(count("bullet triggerEnter a"), 1u);
    EXPECT_EQ(count("bullet triggerStay a"), 1u);
    EXPECT_EQ(count("bullet triggerExit b"), 0u) << "b's exit came when the bullet went back to the pool";
}

TEST_F(MovingByTransformTest, AnActiveObjectMovedAwayLeavesItsOldContactsAndEntersNewOnesInOneStep) {
    enemy("a", {0, 0});
    enemy("b", {10, 0});
    SceneObject& shot = bullet({0, 0}, false).object();
    steps(1);
    take();
    place(shot, {10, 0});
    steps(1);
    for (const char* call :
         {"bullet triggerExit a", "a triggerExit bullet", "bullet triggerEnter b", "b triggerEnter bullet"})
        EXPECT_EQ(count(call), 1u) << call;
}

TEST_F(MovingByTransformTest, AContinuousBodyReportsTheTriggersItCrossedInOneStep) {
    for (bool continuous : {true, false}) {
        SCOPED_TRACE(continuous ? "continuous" : "not continuous");
        SceneObject& near = enemy("near", {5, 0}, {0.2f, 2});
        SceneObject& far = enemy("far", {7, 0}, {0.2f, 2});
        SceneObject& aside = enemy("aside", {6, 3}, {0.2f, 2});
        Body2D& shot = bullet({0, 0}, continuous);
        steps(1);
        place(shot.object(), {10, 0}); // 10 units in one step, as a fast bullet's flight writes it
        steps(1);
        size_t expected = continuous ? 1 : 0;
        for (const char* call : {"bullet triggerEnter near", "near triggerEnter bullet", "bullet triggerEnter far",
                                 "far triggerEnter bullet"})
            EXPECT_EQ(count(call), expected) << call;
        EXPECT_FALSE(heard("aside"));
        take();
        steps(1); // crossed, so gone again at the next step
        EXPECT_EQ(count("bullet triggerExit near"), expected);
        EXPECT_EQ(count("far triggerExit bullet"), expected);
        for (SceneObject* o : {&near, &far, &aside, &shot.object()}) o->setActive(false);
        take();
    }
}

TEST_F(MovingByTransformTest, ASweepStartsWhereTheBodyCameIntoTheWorldOrWasPlaced) {
    enemy("between", {0, 0}, {0.2f, 2});
    enemy("later", {15, 0}, {0.2f, 2});
    Body2D& shot = bullet({-10, 0}, true);
    shot.object().setActive(false);
    // Out of the pool and put at the muzzle: no sweep from where it lay.
    shot.object().setActive(true);
    place(shot.object(), {10, 0});
    steps(1);
    EXPECT_FALSE(heard("between"));
    place(shot.object(), {20, 0});
    steps(1);
    EXPECT_EQ(count("bullet triggerEnter later"), 1u);
    steps(1);
    take();
    // setPosition places: the next sweep starts there.
    shot.setPosition({-5, 0});
    steps(1);
    EXPECT_FALSE(heard("enter"));
    place(shot.object(), {5, 0});
    steps(1);
    EXPECT_EQ(count("bullet triggerEnter between"), 1u);
    EXPECT_EQ(count("bullet triggerEnter later"), 0u);
}

TEST_F(MovingByTransformTest, FastDynamicBodiesMeetThinBodiesOnlyWhenContinuous) {
    for (bool continuous : {true, false}) {
        SCOPED_TRACE(continuous ? "continuous" : "not continuous");
        // A thin heavy plank (dynamic, solid) and a thin trigger, both in the way.
        SceneObject& plank = object("plank", {5, 0});
        body(plank, BodyType2D::Dynamic).setMass(1000);
        box(plank, {0.05f, 2});
        SceneObject& gate = object("gate", {5, 3});
        body(gate, BodyType2D::Kinematic);
        box(gate, {0.05f, 2}, true);
        SceneObject& ball = object("ball", {0, 0});
        Body2D& ballBody = body(ball, BodyType2D::Dynamic);
        ballBody.setContinuous(continuous);
        circle(ball, 0.05f);
        SceneObject& probe = object("probe", {0, 3});
        Body2D& probeBody = body(probe, BodyType2D::Dynamic);
        probeBody.setContinuous(continuous);
        circle(probe, 0.05f);
        ballBody.setVelocity({90, 0}); // 1.8 units a step, just under Box2D's limit
        probeBody.setVelocity({90, 0});
        steps(10);
        EXPECT_EQ(count("ball collisionEnter plank") > 0, continuous);
        EXPECT_EQ(ball.position().x < 5, continuous);
        EXPECT_EQ(count("probe triggerEnter gate"), continuous ? 1u : 0u);
        for (SceneObject* o : {&plank, &gate, &ball, &probe}) o->setActive(false);
        take();
    }
}

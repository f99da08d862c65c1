#include <algorithm>

#include "PhysicsFixture.h"

using namespace platform;

class CollisionTest : public PhysicsTest {
protected:
    // Steps until a call shows up; false after the limit.
    bool stepUntil(const std::string& call, int limit = 60) {
        for (int i = 0; i < limit; ++i) {
            if (count(call) > 0) return true;
            steps(1);
        }
        return count(call) > 0;
    }
};

TEST_F(CollisionTest, ASolidContactGivesEachSideTheFirstPointTheNormalAndTheRelativeVelocity) {
    SceneObject& wall = object("wall", {2, 0});
    box(wall, {1, 4}); // its left face is at x = 1.5
    SceneObject& ball = object("ball", {0, 0});
    Body2D& ballBody = body(ball, BodyType2D::Dynamic);
    circle(ball, 0.5f);
    ballBody.setVelocity({5, 0});

    ASSERT_TRUE(stepUntil("ball collisionEnter wall"));
    EXPECT_EQ(count("wall collisionEnter ball"), 1u);
    const Collision2D& seenByBall = ball.getComponent<ContactLog>()->lastCollision;
    const Collision2D& seenByWall = wall.getComponent<ContactLog>()->lastCollision;
    EXPECT_NEAR(seenByBall.point.x, 1.5f, 0.05f);
    EXPECT_NEAR(seenByBall.point.y, 0.0f, 0.05f);
    EXPECT_EQ(seenByBall.normal, Vec2(-1, 0)); // from the wall toward the ball
    EXPECT_EQ(seenByWall.normal, Vec2(1, 0));
    EXPECT_EQ(seenByBall.otherBody, nullptr); // the wall has no Body2D
    EXPECT_EQ(seenByWall.otherBody, &ballBody);
    EXPECT_EQ(seenByBall.collider, ball.getComponent<Collider2D>());
    // The velocities the bodies had as they met, not after the solver stopped the ball.
    EXPECT_NEAR(seenByBall.relativeVelocity.x, -5.0f, 0.01f);
    EXPECT_NEAR(seenByWall.relativeVelocity.x, 5.0f, 0.01f);

    // Pressed against the wall and sliding down: stays carry the current point.
    take();
    ballBody.setVelocity({5, -2});
    steps(10);
    EXPECT_EQ(count("ball collisionStay wall"), 10u);
    EXPECT_LT(seenByBall.point.y, -0.2f);
    EXPECT_NEAR(seenByBall.point.x, 1.5f, 0.05f);

    ballBody.setVelocity({-5, 0});
    ASSERT_TRUE(stepUntil("ball collisionExit wall"));
    EXPECT_EQ(count("wall collisionExit ball"), 1u);
}

TEST_F(CollisionTest, KinematicBodiesTouchDynamicOnesButNotEachOther) {
    SceneObject& enemy = object("enemy", {0, 0});
    body(enemy, BodyType2D::Kinematic);
    circle(enemy, 0.5f, true);
    SceneObject& otherEnemy = object("otherEnemy", {0.3f, 0});
    body(otherEnemy, BodyType2D::Kinematic);
    circle(otherEnemy, 0.5f, true);
    SceneObject& player = object("player", {0, 0.6f});
    body(player, BodyType2D::Dynamic);
    circle(player, 0.5f);
    steps(2);
    EXPECT_EQ(count("enemy triggerEnter player"), 1u);
    EXPECT_EQ(count("player triggerEnter enemy"), 1u);
    EXPECT_EQ(count("otherEnemy triggerEnter player"), 1u);
    EXPECT_EQ(count("enemy triggerEnter otherEnemy"), 0u);
    EXPECT_EQ(count("otherEnemy triggerEnter enemy"), 0u);
}

// A kinematic body is left out of Box2D's pairing while no dynamic solid may meet it; a solid
// one goes back in as soon as one may, and its contacts go on through both changes.
TEST_F(CollisionTest, AKinematicSolidMeetsDynamicSolidsThatComeLaterAndKeepsItsTriggerContacts) {
    SceneObject& gate = object("gate", {0, 0});
    body(gate, BodyType2D::Kinematic);
    circle(gate, 0.5f);
    SceneObject& zone = object("zone", {0.5f, 0});
    body(zone, BodyType2D::Dynamic);
    circle(zone, 0.5f, true);
    steps(2);
    EXPECT_EQ(count("gate triggerEnter zone"), 1u);
    // The gate's touch with the zone goes on through each change: no second enter, no exit.
    auto touchWentOn = [&] { return count("gate triggerEnter zone") == 0 && count("gate triggerExit zone") == 0; };

    take();
    SceneObject& ball = object("ball", {-3, 0});
    Body2D& ballBody = body(ball, BodyType2D::Dynamic);
    circle(ball, 0.5f);
    ballBody.setVelocity({10, 0});
    ASSERT_TRUE(stepUntil("ball collisionEnter gate"));
    EXPECT_EQ(count("gate collisionEnter ball"), 1u);
    EXPECT_LT(ball.position().x, -0.9f); // held off by the gate, which Box2D solves now
    EXPECT_TRUE(touchWentOn());

    take();
    ball.setActive(false);
    steps(3);
    EXPECT_EQ(count("gate triggerStay zone"), 3u);
    EXPECT_TRUE(touchWentOn());

    take();
    gate.setPosition({5, 0, 0});
    steps(1);
    EXPECT_EQ(count("gate triggerExit zone"), 1u);
}

TEST_F(CollisionTest, FullKinematicContactsReachKinematicAndStaticColliders) {
    SceneObject& camera = object("camera", {0, 0});
    body(camera, BodyType2D::Kinematic).setFullKinematicContacts(true);
    box(camera, {10, 10});
    SceneObject& enemy = object("enemy", {4, 0});
    Body2D& enemyBody = body(enemy, BodyType2D::Kinematic);
    circle(enemy, 0.5f);
    SceneObject& post = object("post", {-4, 0}); // no Body2D: a static body of its own
    box(post, {1, 1});
    SceneObject& marker = object("marker", {0, 4});
    body(marker, BodyType2D::Kinematic);
    circle(marker, 0.5f, true);
    SceneObject& player = object("player", {0, -2}); // dynamic: Box2D's own contact, reported once
    body(player, BodyType2D::Dynamic);
    circle(player, 0.5f);

    steps(1);
    for (const char* call : {"camera collisionEnter enemy", "enemy collisionEnter camera", "camera collisionEnter post",
                             "post collisionEnter camera", "camera triggerEnter marker", "marker triggerEnter camera",
                             "camera collisionEnter player", "player collisionEnter camera"})
        EXPECT_EQ(count(call), 1u) << call;
    const Collision2D& seen = enemy.getComponent<ContactLog>()->lastCollision;
    EXPECT_EQ(seen.otherBody, camera.getComponent<Body2D>());
    EXPECT_NEAR(seen.point.x, 4.5f, 0.6f);
    EXPECT_EQ(seen.normal, Vec2(1, 0)); // from the camera's box toward the enemy inside its right edge

    take();
    enemy.setPosition({20, 0, 0}); // placed far off, as an agent would
    steps(1);
    EXPECT_EQ(count("camera collisionExit enemy"), 1u);
    EXPECT_EQ(count("enemy collisionExit camera"), 1u);
    EXPECT_EQ(count("camera collisionStay post"), 1u);

    // Kinematic bodies moved by their velocity are taken where the step leaves them.
    take();
    enemy.setPosition({6.5f, 0, 0});
    enemyBody.setVelocity({-100, 0}); // two units in one step
    steps(1);
    EXPECT_EQ(count("camera collisionEnter enemy"), 1u);
}

TEST_F(CollisionTest, FullKinematicContactsKeepToTheLayerMatrix) {
    SceneObject& camera = object("camera", {0, 0});
    body(camera, BodyType2D::Kinematic).setFullKinematicContacts(true);
    box(camera, {10, 10});
    SceneObject& enemy = object("enemy", {1, 0});
    enemy.setLayer(2);
    body(enemy, BodyType2D::Kinematic);
    circle(enemy, 0.5f);
    world().setLayersCollide(0, 2, false);
    steps(2);
    EXPECT_TRUE(take().empty());
    world().setLayersCollide(0, 2, true);
    steps(1);
    EXPECT_EQ(count("camera collisionEnter enemy"), 1u);
}

TEST_F(CollisionTest, TurningAColliderIntoATriggerEndsTheCollisionAndBeginsATriggerContact) {
    SceneObject& wall = object("wall", {0, 0});
    BoxCollider2D& wallBox = box(wall, {1, 4});
    SceneObject& ball = object("ball", {0.9f, 0});
    body(ball, BodyType2D::Dynamic);
    circle(ball, 0.5f);
    steps(1);
    EXPECT_EQ(count("ball collisionEnter wall"), 1u);
    take();
    wallBox.setTrigger(true);
    steps(1);
    for (const char* call :
         {"ball collisionExit wall", "wall collisionExit ball", "ball triggerEnter wall", "wall triggerEnter ball"})
        EXPECT_EQ(count(call), 1u) << call;
    EXPECT_LT(std::find(calls.begin(), calls.end(), "ball collisionExit wall") - calls.begin(),
              std::find(calls.begin(), calls.end(), "ball triggerEnter wall") - calls.begin());
}

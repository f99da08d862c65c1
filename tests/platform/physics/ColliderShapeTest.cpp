/*
 * Checks how a collider's outline follows its own settings, its object's transform and the body it
 * hangs on, and what happens when that outline or its layer cannot be used. Shape and transform
 * changes show up in overlap queries at once, while contact calls wait for the next step, so the
 * tests query first and step afterwards. Bad input must log one error however many steps run, stay
 * out of the simulation or fall back, and recover once a good value is set. The calls gathered by
 * the fixture are emptied with take() between phases so that each count covers one phase.
 */
#include <cmath>
#include <limits>

#include "PhysicsFixture.h"

using namespace platform;

class ColliderShapeTest : public PhysicsTest {
protected:
    std::vector<Collider2D*> found;
    int at(Vec2 p, float radius = 0.05f) { return Physics2D::overlapCircle(p, radius, {}, found); }
};

TEST_F(ColliderShapeTest, ARadiusChangeTakesEffectAtOnceAndContactsFollowAtTheNextStep) {
    SceneObject& player = object("player", {0, 0});
    body(player, BodyType2D::Dynamic);
    // The magnet has no Body2D of its own, so its trigger belongs to the player's body.
    SceneObject& magnet = object("magnet", {0, 0}, &player);
    CircleCollider2D& field = circle(magnet, 1, true);
    // The pickup's near edge is at 2.5 - 0.2 = 2.3: out of reach for a radius of 1, within reach
    // for 3 and 3.5.
    SceneObject& pickup = object("pickup", {2.5f, 0});
    body(pickup, BodyType2D::Kinematic);
    circle(pickup, 0.2f, true);
    steps(1);
    EXPECT_TRUE(take().empty());

    field.setRadius(3);
    // Asked before any step, so the query must already use the radius of 3.
    EXPECT_EQ(Physics2D::overlapCollider(field, {}, found), 1);
    steps(1);
    EXPECT_EQ(count("magnet triggerEnter pickup"), 1u);
    take();
    // Should the resize rebuild the contact, an exit and a second enter would show up here instead
    // of a single stay.
    field.setRadius(3.5f); // still touching: the contact goes on
    steps(1);
    EXPECT_EQ(count("magnet triggerStay pickup"), 1u);
    EXPECT_EQ(count("magnet triggerEnter pickup"), 0u);
    take();
    field.setRadius(1);
    steps(1);
    EXPECT_EQ(count("magnet triggerExit pickup"), 1u);
    EXPECT_EQ(count("pickup triggerExit magnet"), 1u);
}

TEST_F(ColliderShapeTest, OutlinesFollowScaleOffsetAndMirroring) {
    SceneObject& enemy = object("enemy", {0, 0});
    body(enemy, BodyType2D::Kinematic);
    SceneObject& hit = object("hit", {1, 0}, &enemy);
    circle(hit, 0.25f);
    steps(1);
    EXPECT_EQ(at({1, 0}), 1);
    // Turned 180 degrees about y to face the other way: the child's outline is mirrored.
    enemy.setLocalRotation(Quat::euler(0, 180, 0));
    // No step has run since the turn, so the query itself has to take up the changed transform of
    // the parent.
    EXPECT_EQ(at({1, 0}), 0);
    EXPECT_EQ(at({-1, 0}), 1);
    enemy.setLocalRotation(Quat::identity());
    EXPECT_EQ(at({1, 0}), 1);
    // Moved on its body.
    hit.setLocalPosition({0, 2, 0});
    EXPECT_EQ(at({0, 2}), 1);
    EXPECT_EQ(at({1, 0}), 0);
    // Scaled with its body: radius 0.25 at scale 4 reaches 1 unit.
    enemy.setLocalScale({4, 4, 1});
    // The child's local (0, 2) becomes (0, 8) at scale 4, which puts the circle's top at 9. The
    // probe at 8.9 is inside; the one at 9.2 reaches down to 9.15 and misses.
    EXPECT_EQ(at({0, 8}), 1);
    EXPECT_EQ(at({0, 8.9f}), 1);
    EXPECT_EQ(at({0, 9.2f}), 0);
    SceneObject& plate = object("plate", {5, 5});
    BoxCollider2D& plateBox = box(plate, {1, 1});
    // The box now spans x from 6.5 to 7.5, so the object's own position at (5, 5) lies outside it.
    plateBox.setOffset({2, 0});
    EXPECT_EQ(at({7, 5}), 1);
    EXPECT_EQ(at({5, 5}), 0);
}

TEST_F(ColliderShapeTest, BadOutlinesAndLayersAreLoggedAndTouchNothingUntilMended) {
    SceneObject& probe = object("probe", {0, 0});
    body(probe, BodyType2D::Dynamic);
    // A trigger, so that a mended collider on the same spot is reported without the two pushing
    // each other apart.
    circle(probe, 0.5f, true);
    // One way to build an unusable collider, paired with the change that makes it usable. The mend
    // casts to the concrete type its own make returned, so the two have to be edited together.
    struct Case {
        const char* what;
        std::function<Collider2D&(SceneObject&)> make;
        std::function<void(Collider2D&)> mend;
    };
    // A radius of 1e30 is itself a finite float, but its square of 1e60 is far beyond the largest
    // one, about 3.4e38, so the area overflows.
    const Case cases[] = {
        {"an empty box",
         [this](SceneObject& o) -> Collider2D& {
             return box(o, {0, 1});
         },
         [](Collider2D& c) {
             static_cast<BoxCollider2D&>(c).setSize({1, 1});
         }},
        {"a negative radius", [this](SceneObject& o) -> Collider2D& { return circle(o, -1); },
         [](Collider2D& c) { static_cast<CircleCollider2D&>(c).setRadius(0.5f); }},
        {"a radius that is not a number", [this](SceneObject& o) -> Collider2D& { return circle(o, std::nanf("")); },
         [](Collider2D& c) { static_cast<CircleCollider2D&>(c).setRadius(0.5f); }},
        {"a radius whose area is not finite", [this](SceneObject& o) -> Collider2D& { return circle(o, 1e30f); },
         [](Collider2D& c) { static_cast<CircleCollider2D&>(c).setRadius(0.5f); }},
        {"a box scaled flat",
         [this](SceneObject& o) -> Collider2D& {
             // Set before the box is added, so its outline is flat from the start: a height of 1
             // times a scale of 0.
             o.setLocalScale({1, 0, 1});
             return box(o, {1, 1});
         },
         [](Collider2D& c) {
             // Here the box's size was fine all along; mending the transform alone has to bring
             // the collider back.
             c.object().setLocalScale({1, 1, 1});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        SceneObject& thing = object("thing", {0, 0});
        Collider2D& collider = c.make(thing);
        // Two steps but one expected error: an outline that stays bad is not logged again.
        steps(2);
        EXPECT_EQ(log.count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.contains(LogLevel::Error, "on 'thing': its outline is empty, too large or not finite"));
        EXPECT_FALSE(collider.isSimulated());
        EXPECT_EQ(count("probe triggerEnter thing"), 0u);
        c.mend(collider);
        steps(1);
        EXPECT_TRUE(collider.isSimulated());
        EXPECT_EQ(count("probe triggerEnter thing"), 1u);
        // Each case adds another object named "thing" at the same spot. Switching this one off,
        // then dropping the calls so far, keeps it out of the next case's counts.
        thing.setActive(false);
        take();
    }
}

TEST_F(ColliderShapeTest, AHugeTriggerRadiusOnAMovingBodyLeavesItsPositionAndItsMotionAlone) {
    // The character's shard magnet, its radius given by a formula of 1e30.
    SceneObject& player = object("player", {0, 0});
    Body2D& moving = body(player, BodyType2D::Dynamic);
    moving.setGravityScale(0);
    circle(player, 0.5f);
    SceneObject& magnet = object("magnet", {0, 0}, &player);
    // Sits on the same body as the valid circle of 0.5. If its infinite area entered the body's
    // mass or centre, the position could stop being finite.
    circle(magnet, 1e30f, true);
    moving.setVelocity({1, 0});
    steps(50);
    Vec3 p = player.position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_NEAR(p.x, 1.0f, 1e-3f);
    EXPECT_NEAR(p.y, 0.0f, 1e-3f);
}

TEST_F(ColliderShapeTest, AnObjectPlacedAtNoFiniteSpotIsLoggedAndItsBodyStays) {
    SceneObject& thing = object("thing", {1, 1});
    circle(thing, 0.5f);
    // Gives the collider a good place in the simulation first, to which the query below can still
    // find it holding.
    steps(1);
    LogCapture log;
    // The object itself takes the NaN, and the simulation keeps the last finite pose, (1, 1),
    // until the object has a usable one again.
    thing.setPosition({std::numeric_limits<float>::quiet_NaN(), 0, 0});
    steps(3);
    EXPECT_EQ(log.count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.contains(LogLevel::Error, "'thing' has a position, rotation or scale that is not a finite number"));
    EXPECT_EQ(at({1, 1}), 1);
    thing.setPosition({4, 4, 0});
    steps(1);
    EXPECT_EQ(at({4, 4}), 1);
}

TEST_F(ColliderShapeTest, ALayerOutsideTheRangeIsLoggedAndCollidesAsLayerZero) {
    SceneObject& probe = object("probe", {0, 0});
    body(probe, BodyType2D::Dynamic);
    circle(probe, 0.5f, true);
    // Keeps the pair apart while the thing is on layer 4, so the first step must report nothing.
    world().setLayersCollide(0, 4, false);
    SceneObject& thing = object("thing", {0, 0});
    thing.setLayer(4);
    circle(thing, 0.5f);
    steps(1);
    EXPECT_EQ(count("probe triggerEnter thing"), 0u);
    LogCapture log;
    // Nothing moves between the phases; the enter can come only from the layer now counting as 0,
    // which still meets the probe's layer.
    thing.setLayer(20);
    steps(2);
    EXPECT_TRUE(log.contains(LogLevel::Error, "CircleCollider2D on 'thing': layer 20 is not within 0..15"));
    EXPECT_EQ(log.count(LogLevel::Error), 1u);
    EXPECT_EQ(count("probe triggerEnter thing"), 1u);
}

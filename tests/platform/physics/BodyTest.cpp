/*
 * Puts balls into a live scene, runs fixed physics steps and checks what Body2D makes of its
 * settings: motion, turning, gravity, damping, type changes and refused values. Results are read
 * on two sides, from the body or its scene object and from an overlap query, since a pose can be
 * right in one and stale in the other. Expected distances rest on a step of 0.02 s, so 50 steps
 * make one second. Gravity is zero unless a test sets it, which is why a ball left alone stays
 * exactly where it was put.
 */
#include <cmath>
#include <limits>

#include "PhysicsFixture.h"

using namespace platform;

class BodyTest : public PhysicsTest {
protected:
    std::vector<Collider2D*> found;
    // Returns how many colliders overlap a tiny circle at the point, so a 1 shows that the
    // collision world has the shape there, not merely that the transform says so.
    int at(Vec2 p) { return Physics2D::overlapCircle(p, 0.05f, {}, found); }
    Body2D& ball(Vec2 at, BodyType2D type = BodyType2D::Dynamic) {
        SceneObject& o = object("ball", at);
        Body2D& b = body(o, type);
        circle(o, 0.5f);
        return b;
    }
};

TEST_F(BodyTest, TheSimulationMovesBodiesByTheirVelocityAndWritesThePoseBack) {
    Body2D& dynamic = ball({0, 0});
    // The simulation is flat, so a depth other than 0 is set first to show that writing the pose
    // back leaves it alone.
    dynamic.object().setPosition({0, 0, 3});
    dynamic.setVelocity({1, 2});
    Body2D& kinematic = ball({10, 0}, BodyType2D::Kinematic);
    kinematic.setVelocity({-1, 0});
    Body2D& fixed = ball({20, 0}, BodyType2D::Static);
    fixed.setVelocity({5, 5});
    // One second in all: velocity (1, 2) carries the first ball to (1, 2), and -1 takes the
    // kinematic one from 10 to 9. The static one must ignore its velocity, hence the exact
    // comparison.
    steps(50);
    EXPECT_NEAR(dynamic.position().x, 1, 1e-3);
    EXPECT_NEAR(dynamic.position().y, 2, 1e-3);
    EXPECT_FLOAT_EQ(dynamic.object().position().z, 3); // z is the game's own
    EXPECT_EQ(dynamic.velocity(), Vec2(1, 2));
    EXPECT_NEAR(kinematic.position().x, 9, 1e-3);
    EXPECT_EQ(fixed.position(), Vec2(20, 0));
    EXPECT_EQ(at({1, 2}), 1);
}

TEST_F(BodyTest, TurningWritesTheRotationBackAndKeepsAMirroredObjectMirrored) {
    Body2D& spinner = ball({0, 0});
    spinner.setAngularVelocity(90);
    Body2D& mirrored = ball({5, 0});
    // The half turn about y has to survive the write-back. If the body's flat angle alone became
    // the rotation, the object would face forward again and facing.z would come out as 1.
    mirrored.object().setRotation(Quat::euler(0, 180, 0));
    mirrored.setAngularVelocity(90);
    Body2D& fixedTurn = ball({10, 0});
    fixedTurn.setFixedRotation(true);
    fixedTurn.setAngularVelocity(90);
    steps(50);
    EXPECT_NEAR(spinner.angularVelocity(), 90, 1e-3);
    // Rotating a unit vector avoids comparing quaternions: 90 degrees per second for one second
    // takes (1, 0) to (0, 1).
    Vec3 x = spinner.object().rotation() * Vec3{1, 0, 0};
    EXPECT_NEAR(x.x, 0, 1e-3);
    EXPECT_NEAR(x.y, 1, 1e-3);
    Vec3 facing = mirrored.object().rotation() * Vec3{0, 0, 1};
    EXPECT_NEAR(facing.z, -1, 1e-3); // still turned about y
    Vec3 mx = mirrored.object().rotation() * Vec3{1, 0, 0};
    EXPECT_NEAR(mx.y, -1, 1e-3); // x axis pointed left, then a quarter turn counter-clockwise
    EXPECT_EQ(fixedTurn.object().rotation(), Quat::identity());
}

TEST_F(BodyTest, GravityPullsOnlyBodiesWithAGravityScaleAndDampingSlowsThem) {
    Physics2D::setGravity({0, -10});
    EXPECT_EQ(Physics2D::gravity(), Vec2(0, -10));
    Body2D& falling = ball({0, 0});
    falling.setGravityScale(1);
    Body2D& floating = ball({5, 0});
    // Its neighbour at x = 5 never gets a gravity scale and may not move at all, so a ball has to
    // start with a scale of 0.
    Body2D& damped = ball({10, 0});
    damped.setVelocity({10, 0});
    damped.setLinearDamping(5);
    steps(50);
    EXPECT_NEAR(falling.velocity().y, -10, 0.01);
    EXPECT_EQ(floating.position(), Vec2(5, 0));
    // Plain exponential decay would leave 10 * e^-5, about 0.07. The loose bound of 1 keeps the
    // check independent of how the solver applies damping in each step.
    EXPECT_LT(damped.velocity().x, 1);
}

TEST_F(BodyTest, AKinematicBodyThatStoodStillMovesOnceGivenAVelocity) {
    Body2D& b = ball({0, 0}, BodyType2D::Kinematic);
    // That is 0.6 s at rest, longer than the half second after which Box2D by default lets a still
    // body sleep, so the velocity set next has to wake it.
    steps(30);
    b.setVelocity({1, 0});
    steps(50);
    EXPECT_NEAR(b.position().x, 1, 1e-3);
    // With no linear motion left, the turn alone has to keep the body being simulated and written
    // back.
    b.setVelocity({0, 0});
    b.setAngularVelocity(90);
    steps(50);
    EXPECT_NEAR(b.angularVelocity(), 90, 1e-3);
    Vec3 x = b.object().rotation() * Vec3{1, 0, 0};
    EXPECT_NEAR(x.y, 1, 1e-3);
}

TEST_F(BodyTest, SetPositionMovesObjectAndBodyAtOnce) {
    Body2D& b = ball({0, 0});
    b.object().setPosition({0, 0, 7});
    steps(1);
    // No step follows before the checks: the object and the overlap query must both see the new
    // place within the call, with z still 7.
    b.setPosition({3, 4});
    EXPECT_EQ(b.object().position(), Vec3(3, 4, 7));
    EXPECT_EQ(at({3, 4}), 1);
}

TEST_F(BodyTest, AColliderMovesOntoABodyAddedLaterAndBackToItsOwnWhenTheBodyIsDestroyed) {
    SceneObject& o = object("crate", {0, 0});
    CircleCollider2D& c = circle(o, 0.5f);
    EXPECT_EQ(c.attachedBody(), nullptr);
    EXPECT_TRUE(c.isSimulated());
    Body2D& b = body(o, BodyType2D::Dynamic);
    EXPECT_EQ(c.attachedBody(), &b);
    // At 50 units per second one step covers 1 unit, so finding the circle at (1, 0) proves that
    // it now rides on the new body.
    b.setVelocity({50, 0});
    steps(1);
    EXPECT_EQ(at({1, 0}), 1);
    engine->destroy(b);
    steps(1);
    EXPECT_EQ(c.attachedBody(), nullptr);
    EXPECT_TRUE(c.isSimulated());
    // Read rather than computed, because the frame that removes the body may still move the crate
    // in its step. Had the old speed lived on, the next five steps would add 5 units.
    Vec2 left = o.position().xy();
    steps(5);
    EXPECT_EQ(o.position().xy(), left) << "a static body of its own stays put";
    EXPECT_EQ(at(left), 1);
}

TEST_F(BodyTest, ABodyKeepsItsVelocityWhileSwitchedOff) {
    Body2D& b = ball({0, 0});
    b.setVelocity({2, 0});
    steps(1);
    b.object().setActive(false);
    EXPECT_EQ(b.velocity(), Vec2(2, 0));
    b.object().setActive(true);
    EXPECT_EQ(b.velocity(), Vec2(2, 0));
    steps(1);
    // Two steps of 0.02 s at speed 2 make 0.08; being switched off in between adds no distance and
    // loses no speed.
    EXPECT_NEAR(b.position().x, 0.08f, 1e-4);
}

TEST_F(BodyTest, ChangingTheTypeAtRunTimeTakesEffect) {
    Physics2D::setGravity({0, -10});
    Body2D& b = ball({0, 0});
    b.setGravityScale(1);
    steps(5);
    EXPECT_LT(b.position().y, 0);
    b.setType(BodyType2D::Kinematic);
    // Five steps of falling built up about 1 unit per second, and a kinematic body moves by its
    // velocity. Clearing it leaves gravity as the one thing that could still change y.
    b.setVelocity({0, 0});
    float y = b.position().y;
    steps(5);
    EXPECT_FLOAT_EQ(b.position().y, y);
}

TEST_F(BodyTest, ValuesOutOfRangeAreLoggedAndIgnored) {
    Body2D& b = ball({0, 0});
    b.setVelocity({1, 0});
    b.setMass(2);
    b.setLinearDamping(0.5f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    LogCapture log;
    // One bad component refuses the whole vector, so the velocity stays (1, 0) instead of keeping
    // half of the new value.
    b.setVelocity({nan, 0});
    b.setMass(0);
    b.setMass(-1);
    b.setLinearDamping(-1);
    b.setGravityScale(nan);
    b.setAngularVelocity(nan);
    b.setPosition({0, nan});
    Physics2D::setGravity({nan, 0});
    EXPECT_EQ(log.count(LogLevel::Error), 7u); // the two masses are one line
    EXPECT_TRUE(log.contains(LogLevel::Error, "Body2D on 'ball': mass must be a finite number above 0"));
    EXPECT_EQ(b.velocity(), Vec2(1, 0));
    EXPECT_FLOAT_EQ(b.mass(), 2);
    EXPECT_FLOAT_EQ(b.linearDamping(), 0.5f);
    EXPECT_EQ(Physics2D::gravity(), Vec2(0, 0));
    // A step after the refusals shows that no NaN reached the solver by another way.
    steps(1);
    EXPECT_TRUE(std::isfinite(b.position().x));
}

namespace {
// Gives its body a velocity that is not a number at every physics step, as a train car with a
// speed of NaN does.
struct NotANumberDriver : Component {
    void onFixedStep() override {
        // Needs a Body2D on the same object, since the pointer is used unchecked.
        getComponent<Body2D>()->setVelocity({std::numeric_limits<float>::quiet_NaN(), 0});
    }
};
} // namespace

TEST_F(BodyTest, AValueRefusedAtEveryStepIsLoggedOncePerBodyAndSetting) {
    Body2D& first = ball({0, 0});
    Body2D& second = ball({5, 0});
    second.object().setName("other");
    LogCapture log;
    first.object().addComponent<NotANumberDriver>();
    second.object().addComponent<NotANumberDriver>();
    // 200 refused calls in all must leave two lines, one for each body. The mass refused
    // afterwards still gets its own line, because the setting counts as well as the body.
    steps(100);
    first.setMass(0);
    first.setMass(-1);
    EXPECT_EQ(log.texts(LogLevel::Error),
              (std::vector<std::string>{"Body2D on 'ball': velocity must be finite; the value is ignored",
                                        "Body2D on 'other': velocity must be finite; the value is ignored",
                                        "Body2D on 'ball': mass must be a finite number above 0; the value is ignored"}));
    EXPECT_EQ(first.velocity(), Vec2(0, 0));
}

/*
 * Checks vectors, rotations and random ranges at the edges where plain float formulas break down:
 * lengths near zero, squares that overflow, directions that leave a rotation undefined, and ranges
 * of one or two values. The tests need no engine and share no state; the random test seeds its own
 * source. Many comparisons of vectors and rotations lean on the tolerance of their ==, which the
 * first test pins down.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Maths.h"
#include "platform/core/Random.h"

using namespace platform;

TEST(Maths, NormalisingTinyVectorsGivesZeroAndEqualityHasATolerance) {
    EXPECT_EQ(Vec2(1e-5f, 0).normalised().sqrLength(), 0.0f);
    EXPECT_NEAR(Vec2(3, 4).normalised().x, 0.6f, 1e-6f);
    // The cut-off lies between the two lengths tried here: 1e-5 counts as zero, while 2e-5 still
    // gives a unit vector.
    EXPECT_EQ(Vec3(0, 0, 2e-5f).normalised(), Vec3(0, 0, 1));
    // Apart by 0.000005 is equal, by 0.00002 is not.
    EXPECT_TRUE(Vec3(1, 1, 1) == Vec3(1, 1, 1.000005f));
    EXPECT_FALSE(Vec3(1, 1, 1) == Vec3(1, 1, 1.00002f));
}

TEST(Maths, AVectorTooLongToSquareKeepsItsDirection) {
    // The square of 3e38 is beyond the largest float, about 3.4e38, and becomes infinity; dividing
    // by a length taken from it would give zero instead of a direction.
    EXPECT_EQ(Vec2(3e38f, 0).normalised(), Vec2(1, 0));
    EXPECT_EQ(Vec2(-3e38f, 3e38f).normalised(), Vec2(-0.70710678f, 0.70710678f));
    EXPECT_EQ(Vec2(3e38f, 1).normalised(), Vec2(1, 0));
    EXPECT_EQ(Vec3(0, -3e38f, 3e38f).normalised(), Vec3(0, -0.70710678f, 0.70710678f));
}

TEST(Maths, RotationsAboutZLookAndTurn) {
    // A positive angle turns x toward y.
    Vec3 p = Quat::aboutZ(90) * Vec3{1, 0, 0};
    EXPECT_NEAR(p.x, 0, 1e-6f);
    EXPECT_NEAR(p.y, 1, 1e-6f);
    Quat look = Quat::lookRotation({1, 0, 0}, {0, 1, 0});
    Vec3 fwd = look * Vec3{0, 0, 1};
    EXPECT_NEAR(fwd.x, 1, 1e-5f);
    Quat ft = Quat::fromToRotation({1, 0, 0}, {0, -1, 0});
    Vec3 turned = ft * Vec3{1, 0, 0};
    EXPECT_NEAR(turned.y, -1, 1e-5f);
    // Goes at most 30 of the 90 degrees. In the check further down only 20 degrees are left, so it
    // stops at the target and does not overshoot.
    Quat partial = Quat::rotateTowards(Quat::identity(), Quat::aboutZ(90), 30);
    EXPECT_NEAR(angleBetween(Quat::identity(), partial), 30, 1e-3f);
    EXPECT_EQ(Quat::rotateTowards(Quat::identity(), Quat::aboutZ(20), 30), Quat::aboutZ(20));
    // Angles come back as 200 and not as the equal turn of -160.
    EXPECT_NEAR(Quat::aboutZ(200).eulerAngles().z, 200, 1e-3f);
    EXPECT_NEAR(Quat::euler(0, 180, 0).eulerAngles().y, 180, 1e-3f);
}

// A turret looks along z with its y axis toward its target; a missile turns its y axis onto its
// heading. Directions with nothing to turn by give defined rotations, never NaN.
TEST(Maths, LookAndFromToRotationsOfZeroAndZOnlyDirections) {
    struct Case {
        const char* what;
        Quat rotation;
        Quat expected;
    };
    // Forward along z with up along x must carry y onto x, which is aboutZ(-90). An up that is
    // zero or lies along z says nothing about the turn around z, so none is made. Opposite
    // directions could be joined about endless axes; for the two pairs in the plane a half turn
    // about z is expected, which keeps the result in the plane.
    const Case cases[] = {
        {"look up the plane", Quat::lookRotation({0, 0, 1}, {1, 0, 0}), Quat::aboutZ(-90)},
        {"look with a zero up", Quat::lookRotation({0, 0, 1}, {0, 0, 0}), Quat::identity()},
        {"look with a z-only up", Quat::lookRotation({0, 0, 1}, {0, 0, 3}), Quat::identity()},
        {"look with an up against z", Quat::lookRotation({0, 0, 1}, {0, 0, -2}), Quat::identity()},
        {"look along an up", Quat::lookRotation({1, 0, 0}, {2, 0, 0}), Quat::fromToRotation({0, 0, 1}, {1, 0, 0})},
        {"look nowhere", Quat::lookRotation({0, 0, 0}, {0, 1, 0}), Quat::identity()},
        {"from up to right", Quat::fromToRotation({0, 1, 0}, {1, 0, 0}), Quat::aboutZ(-90)},
        {"from up to zero", Quat::fromToRotation({0, 1, 0}, {0, 0, 0}), Quat::identity()},
        {"from zero", Quat::fromToRotation({0, 0, 0}, {1, 0, 0}), Quat::identity()},
        {"from up to down", Quat::fromToRotation({0, 1, 0}, {0, -3, 0}), Quat::aboutZ(180)},
        {"from right to left", Quat::fromToRotation({1, 0, 0}, {-1, 0, 0}), Quat::aboutZ(180)},
        {"from up to z", Quat::fromToRotation({0, 1, 0}, {0, 0, 1}), Quat::angleAxis(90, {1, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Comes before the comparison, so a NaN stops the test here, under the name of its case.
        for (float v : {c.rotation.x, c.rotation.y, c.rotation.z, c.rotation.w}) ASSERT_TRUE(std::isfinite(v));
        EXPECT_EQ(c.rotation, c.expected);
    }
    // The look's axes: y toward the up given, z along forward.
    Quat look = Quat::lookRotation({0, 0, 1}, {-1, 1, 0});
    // The up given has length 1.414, so its unit form is (-0.7071, 0.7071, 0), where y must end.
    Vec3 up = look * Vec3{0, 1, 0};
    EXPECT_NEAR(up.x, -0.70710678f, 1e-5f);
    EXPECT_NEAR(up.y, 0.70710678f, 1e-5f);
    EXPECT_NEAR((look * Vec3{0, 0, 1}).z, 1, 1e-5f);
}

TEST(Random, RangesKeepTheirEndsAsDocumented) {
    RandomSource random;
    random.seed(1);
    bool sawMax = false;
    // The integer range leaves out its upper end: 0, 1 and 2 may come, 3 may not.
    for (int i = 0; i < 20000; ++i) {
        int v = random.range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
    }
    // An inclusive float range over two neighbouring floats must produce its upper end.
    float lo = 1.0f, hi = std::nextafter(1.0f, 2.0f);
    // Only two floats lie in this range, so a source that can give the upper one should do so well
    // within the 1000 tries; the loop ends at the first.
    for (int i = 0; i < 1000 && !sawMax; ++i) sawMax = random.range(lo, hi) == hi;
    EXPECT_TRUE(sawMax);
    // An integer range with equal ends holds no value by the rule above, and gives its lower end.
    EXPECT_EQ(random.range(5, 5), 5);
    EXPECT_EQ(random.range(2.0f, 2.0f), 2.0f);
    for (int i = 0; i < 1000; ++i) ASSERT_LE(random.insideUnitCircle().sqrLength(), 1.0f);
}

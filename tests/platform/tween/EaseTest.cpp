/*
 * Checks the easing curves at known points, then at both ends and beyond them for each ease that
 * has a listed name.
 */
#include <gtest/gtest.h>

#include "platform/tween/Ease.h"

using namespace platform;

TEST(EaseTest, CurvesGiveTheirKnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // For example, OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375, and InOutCubic at 0.25 is 4 *
    // 0.25^3 = 0.0625.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutQuad, 0.25f, 0.4375f},    {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InSine, 0.5f, 0.29289f},   {Ease::OutSine, 0.5f, 0.70711f},
        {Ease::InOutSine, 0.5f, 0.5f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(easeValue(c.ease, c.t), c.expected, 1e-4f) << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(EaseTest, EveryCurveRunsFromZeroToOneAndClampsOutsideProgress) {
    for (const auto& [ease, name] : EnumNames<Ease>()) {
        EXPECT_NEAR(easeValue(ease, 0), 0, 1e-6f) << name;
        EXPECT_NEAR(easeValue(ease, 1), 1, 1e-6f) << name;
        // Without clamping, a curve such as InQuad would give 4 here, as squaring loses the sign.
        EXPECT_NEAR(easeValue(ease, -2), 0, 1e-6f) << name;
        EXPECT_NEAR(easeValue(ease, 3), 1, 1e-6f) << name;
    }
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

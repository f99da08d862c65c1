/*
 * Checks the fan of points that covers a partly filled unit square, both by the area it encloses
 * and by where its points lie. The first point is the centre and the others follow the edge.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/sdl/RadialFill.h"

using namespace platform;

namespace {
// Adds up the signed triangles between the first point and each neighbouring pair. A clockwise fan
// gives a negative sum, so callers take the absolute value.
float fanArea(const std::vector<Vec2>& fan) {
    float area = 0;
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        Vec2 a = fan[i] - fan[0], b = fan[i + 1] - fan[0];
        area += (a.x * b.y - a.y * b.x) / 2;
    }
    return area;
}
} // namespace

TEST(RadialFill, CoversTheSweptPartOfTheSquare) {
    // Whole quarters and eighths of a turn cover that part of the square's area.
    for (float fill : {0.125f, 0.25f, 0.375f, 0.5f, 0.75f, 0.875f, 1.0f}) {
        SCOPED_TRACE(fill);
        EXPECT_NEAR(std::abs(fanArea(radialFillFan(fill))), fill, 1e-5f);
    }
    // Zero, negative and NaN fills give no points, while a fill above 1 counts as a full square.
    EXPECT_TRUE(radialFillFan(0).empty());
    EXPECT_TRUE(radialFillFan(-0.5f).empty());
    EXPECT_TRUE(radialFillFan(std::nanf("")).empty());
    EXPECT_NEAR(std::abs(fanArea(radialFillFan(3))), 1, 1e-5f);
}

TEST(RadialFill, StartsAtTheTopAndTurnsClockwise) {
    auto fan = radialFillFan(0.25f);
    ASSERT_GE(fan.size(), 3u);
    EXPECT_EQ(fan[0], Vec2(0.5f, 0.5f));
    EXPECT_EQ(fan[1], Vec2(0.5f, 1));
    EXPECT_EQ(fan.back(), Vec2(1, 0.5f));
    // Every point stays on the square's edge.
    for (size_t i = 1; i < fan.size(); ++i) {
        Vec2 p = fan[i];
        bool onEdge =
            std::abs(p.x) < 1e-5f || std::abs(p.x - 1) < 1e-5f || std::abs(p.y) < 1e-5f || std::abs(p.y - 1) < 1e-5f;
        EXPECT_TRUE(onEdge) << p.x << ", " << p.y;
    }
}

/*
 * These tests check Bezier curves of fixed degree one to three and of any degree against points
 * worked out by hand. Init stores the control points and GetPoint evaluates them at a parameter.
 * The fixed curves follow their formula past the ends, while the any-degree curve clamps the
 * parameter to 0..1.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "Barrage/BezierCurveTool.h"

using namespace BezierCurveTool;

namespace {
// The curves' points by test access to what Init stored.
struct Cubic : Bezier3 {
    std::vector<Vec2> stored() const { return {point0, point1, point2, point3}; }
};
} // namespace

TEST(BezierCurveTest, PointsOfEachDegree) {
    Bezier3 arc;
    arc.Init({0, 0}, {0, 12}, {10, 12}, {10, 0});
    Bezier2 hump;
    hump.Init({0, 0}, {5, 10}, {10, 0});
    Bezier1 line;
    line.Init({0, 0}, {10, 0});
    struct Case {
        const BezierBase& curve;
        float t;
        Vec2 expected;
    };
    // For the arc at 0.5 the weights are 1/8, 3/8, 3/8 and 1/8, so x = 3.75 + 1.25 = 5 and y = 4.5
    // + 4.5 = 9. The straight line runs on past its end too: 2 gives x = 20.
    const Case cases[] = {
        {arc, 0, {0, 0}},     {arc, 0.5f, {5, 9}},
        {arc, 1, {10, 0}},    {arc, 1.2f, {8.64f, -8.64f}}, // past the end: the cubic is not clamped
        {hump, 0.5f, {5, 5}}, {line, 0.3f, {3, 0}},
        {line, 2, {20, 0}},
    };
    for (const Case& c : cases) {
        Vec2 p = c.curve.GetPoint(c.t);
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f) << c.t;
        EXPECT_NEAR(p.y, c.expected.y, 1e-4f) << c.t;
    }
}

TEST(BezierCurveTest, AnyDegreeClampsItsParameterAndLeavesItsPointsAsTheyWere) {
    BezierAny any;
    any.Init(std::vector<Vec2>{{0, 0}, {10, 0}, {10, 10}});
    // Halving between neighbours gives (5, 0) and (10, 5), and halving between those gives (7.5,
    // 2.5).
    EXPECT_EQ(any.GetPoint(0.5f), (Vec2{7.5f, 2.5f}));
    EXPECT_EQ(any.GetPoint(2), (Vec2{10, 10}));
    EXPECT_EQ(any.GetPoint(-1), (Vec2{0, 0}));
    EXPECT_EQ(*any.points, (std::vector<Vec2>{{0, 0}, {10, 0}, {10, 10}}));

    // Kept by reference: a change to the caller's array changes the curve.
    auto shared = std::make_shared<std::vector<Vec2>>(std::vector<Vec2>{{0, 0}, {4, 0}});
    EXPECT_EQ(&any.Init(shared), &any);
    (*shared)[1] = {0, 8};
    EXPECT_EQ(any.GetPoint(0.5f), (Vec2{0, 4}));
    shared->push_back({8, 8}); // grown after Init: still read whole
    EXPECT_EQ(any.GetPoint(1), (Vec2{8, 8}));

    // A single point leaves nothing to blend, so the parameter has no effect.
    BezierAny single;
    single.Init(std::vector<Vec2>{{3, 4}});
    EXPECT_EQ(single.GetPoint(0.7f), (Vec2{3, 4}));

    BezierDynamics dynamic;
    dynamic.Init(std::vector<Vec2>{{0, 0}, {10, 0}, {10, 10}});
    EXPECT_EQ(dynamic.GetPoint1(0.5f), (Vec2{7.5f, 2.5f}));
    // GetPoint1 blends in the curve's own list: the result ends up in the first place and (10, 5)
    // from the first pass stays in the second. A further call would therefore start from changed
    // points.
    EXPECT_EQ(*dynamic.points, (std::vector<Vec2>{{7.5f, 2.5f}, {10, 5}, {10, 10}}));
}

TEST(BezierCurveTest, TooFewPointsRaiseTheIndexErrorAndKeepWhatWasCopied) {
    Cubic cubic;
    cubic.Init({1, 1}, {2, 2}, {3, 3}, {4, 4});
    const std::vector<Vec2> two = {{9, 9}, {8, 8}};
    EXPECT_THROW(cubic.Init(two), std::out_of_range);
    // The points are copied one at a time, so the first two are already replaced when the third is
    // found missing.
    EXPECT_EQ(cubic.stored(), (std::vector<Vec2>{{9, 9}, {8, 8}, {3, 3}, {4, 4}}));
    EXPECT_THROW(cubic.Init(std::vector<Vec2>{}), std::out_of_range);
    const std::vector<Vec2> four = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    EXPECT_EQ(&cubic.Init(four), &cubic);
    EXPECT_EQ(cubic.stored(), four);

    Bezier2 quadratic;
    EXPECT_THROW(quadratic.Init(std::vector<Vec2>{{1, 1}, {2, 2}}), std::out_of_range);
    Bezier1 line;
    EXPECT_THROW(line.Init(std::vector<Vec2>{{1, 1}}), std::out_of_range);
    // Points beyond the degree's need are no error.
    EXPECT_NO_THROW(line.Init(std::vector<Vec2>{{1, 1}, {2, 2}, {3, 3}}));

    BezierAny none;
    // std::out_of_range derives from std::logic_error, so this check would accept either; the
    // empty list below must raise the narrower one.
    EXPECT_THROW(none.GetPoint(0.5f), std::logic_error); // before Init
    none.Init(std::vector<Vec2>{});
    EXPECT_THROW(none.GetPoint(0.5f), std::out_of_range);
    BezierDynamics empty;
    empty.Init(std::vector<Vec2>{});
    EXPECT_THROW(empty.GetPoint1(0.5f), std::out_of_range);
}

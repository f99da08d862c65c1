#include <cmath>
#include <set>

#include "Train/Anchor.h"
#include "game/train/TrainFixture.h"

using namespace platform;
using Direction = TrainPathController::Direction;

namespace {
struct Heading {
    Vec2 from, to;
    Direction expected;
};
} // namespace

TEST(TrainHeadingTest, EachStepMapsToItsAxisOrDiagonalByTheRatioThreshold) {
    const Heading cases[] = {
        {{0, 0}, {1, 0}, Direction::Right},   {{0, 0}, {0, -2}, Direction::Down},
        {{0, 0}, {0, 3}, Direction::Up},      {{0, 0}, {-4, 0}, Direction::Left},
        {{0, 0}, {1, 1}, Direction::UpRight}, {{0, 0}, {2, -3}, Direction::DownRight},
        {{0, 0}, {-2, 1}, Direction::UpLeft}, {{0, 0}, {-1, -1}, Direction::DownLeft},
        {{0, 0}, {-3, 1}, Direction::Left},   {{0, 0}, {1, -3}, Direction::Down}, // ratios of 1/3 keep to the axis
        {{1, 1}, {1, 1}, Direction::Unknown}, {{5, -2}, {7, -1}, Direction::UpRight},
    };
    for (const Heading& c : cases)
        EXPECT_EQ(TrainPathController::GetDirection(c.from, c.to), c.expected)
            << "(" << c.from.x << "," << c.from.y << ") to (" << c.to.x << "," << c.to.y << ")";
    EXPECT_EQ(TrainPathController::DirectionToID().size(), 9u);
}

// 0.405f is a little above 0.405 in double precision, so it is beyond the threshold; the float
// just below it is not.
TEST(TrainHeadingTest, TheThresholdIsComparedInDoublePrecision) {
    const float nearest = 0.405f;
    const float below = std::nextafter(nearest, 0.0f);
    EXPECT_GT(static_cast<double>(nearest), 0.405);
    EXPECT_EQ(TrainPathController::GetDirectionValue(1, nearest), 1);
    EXPECT_EQ(TrainPathController::GetDirectionValue(-1, -nearest), -1);
    EXPECT_EQ(TrainPathController::GetDirectionValue(1, below), 0);
    EXPECT_EQ(TrainPathController::GetDirection({0, 0}, {1, nearest}), Direction::UpRight);
    EXPECT_EQ(TrainPathController::GetDirection({0, 0}, {1, below}), Direction::Right);
    // A zero divisor gives an infinite ratio, beyond; 0 / 0 gives NaN, which is not.
    EXPECT_EQ(TrainPathController::GetDirectionValue(2, INFINITY), 1);
    EXPECT_EQ(TrainPathController::GetDirectionValue(0, NAN), 0);
}

class TrainPathTest : public TrainTest {};

// A square loop whose start does not lie on the leg from the last anchor to the first.
TEST_F(TrainPathTest, LegZeroIsMeasuredFromTheStartAndShownAgainOnEveryLap) {
    locomotive({4, -3}, anchors({{10, 0}, {10, 10}, {0, 10}, {0, 0}}));
    load();
    step();
    EXPECT_EQ(shown("locomotive"), Direction::UpRight); // (4, -3) to (10, 0)
    Vec2 v = velocity("locomotive");
    EXPECT_NEAR(v.length(), 2, 1e-4);
    EXPECT_NEAR(v.y / v.x, 0.5, 1e-4);

    std::vector<Direction> seen;
    int laps = 0;
    for (int i = 0; i < 4000 && laps < 2; ++i) {
        int before = get<TrainPathController>("locomotive").CurrentTargetAnchorIndex();
        step();
        int now = get<TrainPathController>("locomotive").CurrentTargetAnchorIndex();
        if (now != before) seen.push_back(shown("locomotive"));
        if (now == 0 && before != 0) ++laps;
    }
    ASSERT_EQ(laps, 2);
    // Up, Left, Down, then back to anchor 0 from (0, 0): the leg runs right, the look is leg 0's.
    const std::vector<Direction> lap = {Direction::Up, Direction::Left, Direction::Down, Direction::UpRight};
    EXPECT_EQ(std::vector<Direction>(seen.begin(), seen.begin() + 4), lap);
    EXPECT_EQ(std::vector<Direction>(seen.begin() + 4, seen.end()), lap);
    EXPECT_NEAR(velocity("locomotive").x, 2, 0.01); // it moves along the real leg all the same
}

TEST_F(TrainPathTest, ACarStartingOnItsFirstAnchorHeadsForTheNextAndShowsThatLeg) {
    locomotive({0.1f, 0.2f}, anchors({{0, 0}, {0, -5}, {5, -5}}));
    load();
    step();
    EXPECT_EQ(get<TrainPathController>("locomotive").CurrentTargetAnchorIndex(), 1);
    EXPECT_EQ(shown("locomotive"), Direction::Down);
    EXPECT_NEAR(velocity("locomotive").y, -2, 0.05);
}

TEST_F(TrainPathTest, MoveSpeedIsReadAfreshEveryStepAndZeroStopsTheCarButNotItsLook) {
    locomotive({0, 0}, anchors({{-20, 0}, {-20, 20}}));
    load();
    step();
    EXPECT_NEAR(velocity("locomotive").x, -2, 1e-4);
    Property& speed = get<TrainController>("locomotive")[PropertyType::MoveSpeed];
    speed.SetAddValue(1); // mid-leg, as an upgrade does
    step();
    EXPECT_NEAR(velocity("locomotive").x, -3, 1e-4);

    speed.SetAddValue(-2);
    Vec3 at = object("locomotive").position();
    step();
    step();
    EXPECT_EQ(velocity("locomotive"), (Vec2{0, 0}));
    EXPECT_NEAR(distance(object("locomotive").position(), at), 0, 1e-3f); // the last step's speed moved it
    EXPECT_EQ(shown("locomotive"), Direction::Left);
}

// The mends: a loop whose every anchor is within reach, and no anchors at all.
TEST_F(TrainPathTest, ALoopWithinReachOrWithoutAnchorsLeavesTheCarStill) {
    locomotive({3, 3}, anchors({{3, 3.1f}, {3.2f, 3}, {2.9f, 3}}));
    carriage("empty", {0, 0}, Json::array(), {});
    load();
    for (int i = 0; i < 3; ++i) {
        step();
        EXPECT_EQ(velocity("locomotive"), (Vec2{0, 0}));
        EXPECT_EQ(velocity("empty"), (Vec2{0, 0}));
        int index = get<TrainPathController>("locomotive").CurrentTargetAnchorIndex();
        EXPECT_GE(index, 0);
        EXPECT_LE(index, 3);
    }
    EXPECT_EQ(get<TrainPathController>("empty").GetCurrentTravelDirection(), Direction::Unknown);
}

TEST_F(TrainPathTest, ACarriageShowsOneDirectionObjectAndItsDrawOrderFollowsIt) {
    Json path = anchors({{0, 8}, {-8, 8}});
    locomotive({0, 5}, path);
    carriage("carriage", {0, 0}, path, {});
    carriage("bare", {2, 0}, anchors({{2, 8}}), {}, false);
    load();
    step();
    EXPECT_EQ(shown("carriage"), Direction::Up);
    EXPECT_EQ(shown("bare"), Direction::Up);
    auto& depth = get<Depth2D>("carriage");
    EXPECT_EQ(depth.spriteRenderer.get(), object("carriage").findChild("0")->getComponent<SpriteRenderer>());
    while (get<TrainPathController>("carriage").CurrentTargetAnchorIndex() == 0) step();
    step();
    EXPECT_EQ(shown("carriage"), Direction::Left);
    EXPECT_EQ(depth.spriteRenderer.get(), object("carriage").findChild("2")->getComponent<SpriteRenderer>());
}

class AnchorTest : public EngineTest {};

TEST_F(AnchorTest, ARandomLinkedAnchorIsNeverTheExcludedOneAndNoneWhenNoOtherIsLinked) {
    auto* a = make("a").addComponent<Anchor>();
    auto* b = make("b").addComponent<Anchor>();
    auto* c = make("c").addComponent<Anchor>();
    a->linkedAnchors = {b, c};
    std::set<Anchor*> drawn;
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(a->GetRandomAnchor(b), c);
        drawn.insert(a->GetRandomAnchor(a)); // not linked: nothing is left out
    }
    EXPECT_EQ(drawn, (std::set<Anchor*>{b, c}));
    EXPECT_EQ(a->linkedAnchors.size(), 2u); // drawn from a copy
    b->linkedAnchors = {a};
    EXPECT_EQ(b->GetRandomAnchor(a), nullptr);
    EXPECT_EQ(c->GetRandomAnchor(nullptr), nullptr);
}

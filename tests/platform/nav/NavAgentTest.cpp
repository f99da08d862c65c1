/*
 * Drives agents across the fixture's open map and checks how they move, alone and in a crowd. Each
 * test bakes a surface, places agents, gives them destinations and then runs frames, with 60
 * frames making one second. Positions are read from the scene objects, so the checks cover what
 * the crowd writes back to them. The count of path requests serves to show when a new destination
 * led to a search and when the old path was kept.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "NavFixture.h"
#include "platform/core/Random.h"

using namespace platform;

TEST_F(NavTest, AgentsWalkAtTheirSpeed) {
    surface();
    for (float speed : {2.0f, 5.0f}) {
        // Each speed gets its own lane, y = 4 and y = 10, since the first agent is still on the
        // map when the second starts.
        NavAgent& a = agent({-25, speed * 2}, speed);
        a.setDestination({25, speed * 2, 0});
        frames(30); // up to speed
        Vec2 before = at(a);
        frames(60);
        // Sixty frames are one second, so the distance covered equals the speed.
        EXPECT_NEAR(distance(at(a), before), speed, speed * 0.05f) << "speed " << speed;
        EXPECT_NEAR(a.velocity().length(), speed, speed * 0.05f);
    }
}

TEST_F(NavTest, SpeedChangesTakeEffectOnTheWay) {
    surface();
    NavAgent& a = agent({-25, 0}, 2);
    a.setDestination({25, 0, 0});
    frames(30);
    a.setSpeed(6);
    // At 40 per second squared, going from 2 to 6 takes 0.1 s, so the agent is at its new speed
    // well before the measurement.
    frames(30);
    Vec2 before = at(a);
    frames(60);
    EXPECT_NEAR(distance(at(a), before), 6, 0.3f);
}

TEST_F(NavTest, StoppedAgentHaltsKeepsItsPathAndResumes) {
    surface();
    NavAgent& a = agent({-10, 0});
    a.setDestination({10, 0, 0});
    frames(30);
    a.setStopped(true);
    frames(30); // brakes at 40 per second squared
    Vec2 halted = at(a);
    frames(60);
    EXPECT_EQ(at(a), halted);
    EXPECT_EQ(a.velocity(), Vec3::zero());
    EXPECT_TRUE(a.hasPath());
    EXPECT_TRUE(a.isStopped());
    a.setStopped(false);
    // No new destination is given: the path kept through the halt must be enough.
    EXPECT_TRUE(walkTo(a, {10, 0}, 10));
}

TEST_F(NavTest, WrittenVelocityPushesAtOnceThenTheAgentSteersBack) {
    surface();
    NavAgent& a = agent({-10, 0});
    // Half the fixture's 40, so the knock-back below takes longer to brake away.
    a.setAcceleration(20);
    a.setDestination({10, 0, 0});
    frames(60);
    ASSERT_GT(a.velocity().x, 3.5f);
    // A knock-back against the direction of movement, as an enemy takes a hit.
    a.setVelocity({-30, 0, 0});
    EXPECT_EQ(a.velocity(), Vec3(-30, 0, 0));
    Vec2 hit = at(a);
    frames(1);
    EXPECT_LT(at(a).x, hit.x - 0.4f); // 30 per second, less a frame of braking, for 1/60 s
    frames(30);
    // Braking at 20 from a speed of 30 leaves 20 after half a second, a slide of about 12.5 units,
    // so 5 is a wide margin.
    EXPECT_LT(at(a).x, hit.x - 5);
    EXPECT_TRUE(walkTo(a, {10, 0}, 15));
}

TEST_F(NavTest, ResetPathDropsTheDestinationAndTheAgentComesToRest) {
    surface();
    NavAgent& a = agent({-10, 0});
    a.setDestination({10, 0, 0});
    frames(30);
    a.resetPath();
    EXPECT_FALSE(a.hasPath());
    frames(30);
    Vec2 rest = at(a);
    frames(30);
    EXPECT_EQ(at(a), rest);
    // The agent had covered only about 2 of the 10 units to the origin, so resting left of it
    // shows that the walk was broken off.
    EXPECT_LT(rest.x, 0);
    // A knock-back without a path, as a train car throws an enemy back: it slides and stops.
    a.setVelocity({0, 10, 0});
    frames(60);
    // Braking from 10 at 40 takes 0.25 s and about 1.25 units, so the slide is over well within
    // the 60 frames.
    EXPECT_GT(at(a).y, rest.y + 0.5f);
    EXPECT_EQ(a.velocity(), Vec3::zero());
}

TEST_F(NavTest, WritingTheObjectPositionTeleportsTheAgent) {
    surface();
    NavAgent& a = agent({-10, 0});
    a.setDestination({10, 0, 0});
    frames(30);
    a.object().setPosition({0, 15, 2});
    frames(1);
    EXPECT_LT(distance(at(a), {0, 15}), 0.2f); // carried on from the new spot, not pulled back
    // The agent steers in x and y only; the z written with the teleport must survive.
    EXPECT_FLOAT_EQ(a.object().position().z, 2);
    EXPECT_TRUE(a.hasPath());
    EXPECT_TRUE(walkTo(a, {10, 0}, 10));
    // Teleported off the map: lands on its edge.
    a.object().setPosition({10, 80, 0});
    frames(1);
    // The map ends at y = 30 and the agent's centre stays its radius of 0.5 inside that, hence
    // 29.5.
    EXPECT_LT(distance(at(a), {10, 29.5f}), 0.3f);
}

TEST_F(NavTest, PlacementWrittenBeforeADestinationCountsFromTheNewSpot) {
    // The spawn order of an enemy: agent switched on where it last was, moved, then sent.
    surface();
    NavAgent& a = agent({-20, 0});
    frames(1);
    a.object().setPosition({20, 0, 0});
    uint64_t before = nav().pathRequests();
    a.setDestination({20, 10, 0});
    // Read before any frame has run: the search is counted within setDestination itself.
    EXPECT_EQ(nav().pathRequests(), before + 1);
    // The time limit tells the two starts apart. From the new spot it is 10 units, or 2.5 s at
    // speed 4; from the old one it would be about 41 units and more than 10 s.
    EXPECT_TRUE(walkTo(a, {20, 10}, 5));
}

TEST_F(NavTest, DisabledAgentLeavesTheCrowdAndRejoinsWhereItsObjectIs) {
    surface();
    NavAgent& a = agent({-10, 0});
    a.setDestination({10, 0, 0});
    frames(30);
    a.setEnabled(false);
    EXPECT_FALSE(a.isOnNavMesh());
    EXPECT_FALSE(a.hasPath());
    // A disabled agent refuses a destination instead of keeping it for later.
    EXPECT_FALSE(a.setDestination({0, 10, 0}));
    Vec2 left = at(a);
    frames(30);
    EXPECT_EQ(at(a), left);
    a.object().setPosition({5, 5, 0});
    a.setEnabled(true);
    EXPECT_TRUE(a.isOnNavMesh());
    EXPECT_FALSE(a.hasPath()); // the path went when it was disabled
    frames(30);
    // Joining again takes the object's place as it is now, and with no path left the agent does
    // not stir from it.
    EXPECT_EQ(at(a), Vec2(5, 5));
    // Deactivating the object works the same way, as a pool does.
    a.object().setActive(false);
    EXPECT_FALSE(a.isOnNavMesh());
    a.object().setActive(true);
    EXPECT_TRUE(a.setDestination({5, -5, 0}));
    EXPECT_TRUE(walkTo(a, {5, -5}, 10));
}

TEST_F(NavTest, CrowdGrowsBeyondItsFirstCapacityAndKeepsAgentsGoing) {
    surface();
    NavAgent& walker = agent({-25, -25});
    walker.setDestination({25, -25, 0});
    frames(60);
    std::vector<NavAgent*> crowd;
    // Twenty-five columns and 24 rows, 2 apart, from (-24, -20) to (24, 26). The walker's lane at
    // y = -25 stays clear of them.
    for (int i = 0; i < 600; ++i) crowd.push_back(&agent({-24.0f + (i % 25) * 2, -20.0f + (i / 25) * 2}));
    EXPECT_GE(nav().capacity(), 601);
    for (NavAgent* a : crowd) ASSERT_TRUE(a->isOnNavMesh());
    EXPECT_TRUE(walker.hasPath());
    // No frame has run since the crowd was filled, so this is the speed carried through the growth
    // and not one regained afterwards.
    EXPECT_GT(walker.velocity().x, 3); // its speed came along
    EXPECT_TRUE(walkTo(walker, {25, -25}, 15));
    // The last to join stands at (24, 26) and must be as able to walk as the first.
    crowd[599]->setDestination({0, 29, 0});
    EXPECT_TRUE(walkTo(*crowd[599], {0, 29}, 20, 1.5f));
}

TEST_F(NavTest, DestinationSetEveryFrameWithTinyOffsetsSearchesOncePerAgent) {
    surface();
    std::vector<NavAgent*> chasers;
    for (int i = 0; i < 40; ++i) {
        float angle = i * 2 * kPi / 40;
        chasers.push_back(&agent({12 * std::cos(angle), 10 + 12 * std::sin(angle)}));
    }
    uint64_t before = nav().pathRequests();
    for (int frame = 0; frame < 300; ++frame) {
        for (NavAgent* a : chasers) {
            Vec2 u = Random::insideUnitCircle();
            a->setDestination({0.0001f * u.x, 10 + 0.0001f * u.y, 0});
        }
        frames(1);
    }
    // There are 300 * 40 = 12000 calls but one search for each agent, as offsets this small count
    // as the same destination.
    EXPECT_EQ(nav().pathRequests() - before, chasers.size());
    int near = 0;
    // Adds one for each agent within 6 of the goal; with a radius of 0.5 each, forty cannot all
    // stand on the point itself.
    for (NavAgent* a : chasers) near += distance(at(*a), {0, 10}) < 6;
    EXPECT_EQ(near, 40); // they crowd round the goal
}

TEST_F(NavTest, ChasingAMovingTargetReplansRarelyAndKeepsUp) {
    surface();
    NavAgent& chaser = agent({-25, 0}, 6);
    uint64_t before = nav().pathRequests();
    Vec2 target{0, -10};
    for (int frame = 0; frame < 6 * 60; ++frame) {
        target += Vec2(0, 3.0f / 60); // 3 per second up the map
        chaser.setDestination(Vec3(target));
        frames(1);
    }
    uint64_t searches = nav().pathRequests() - before;
    // At least one search after the first is needed, or the agent would walk to where the target
    // used to be.
    EXPECT_GE(searches, 2u);
    EXPECT_LE(searches, 20u); // against 360 frames
    // The target ends at (0, 8), about 26 units from the chaser's start. At speed 6 that takes
    // some 4.4 of the 6 seconds, so there is time to catch up.
    EXPECT_LT(distance(at(chaser), target), 1.0f);
}

TEST_F(NavTest, NothingMovesWhilePaused) {
    surface();
    NavAgent& a = agent({-10, 0});
    a.setDestination({10, 0, 0});
    frames(30);
    a.setVelocity({0, 5, 0});
    Time::setTimeScale(0);
    Vec2 paused = at(a);
    frames(60);
    EXPECT_EQ(at(a), paused);
    // The written velocity still reads back during the pause and takes effect once time runs
    // again.
    EXPECT_EQ(a.velocity(), Vec3(0, 5, 0));
    Time::setTimeScale(1);
    frames(2);
    EXPECT_NE(at(a), paused);
}

TEST_F(NavTest, StoppingDistanceHaltsShortOfTheDestination) {
    surface();
    NavAgent& a = agent({-10, 0});
    a.setStoppingDistance(2);
    a.setDestination({10, 0, 0});
    frames(60 * 8);
    float left = distance(at(a), {10, 0});
    // Halting begins at 2, and braking from 4 at 40 takes another 4 * 4 / (2 * 40) = 0.2 units, so
    // about 1.8 is left.
    EXPECT_GE(left, 1.5f);
    EXPECT_LE(left, 2.1f);
    EXPECT_EQ(a.velocity(), Vec3::zero());
}

TEST_F(NavTest, AgentsKeepApart) {
    surface();
    std::vector<NavAgent*> group;
    for (int i = 0; i < 12; ++i) group.push_back(&agent({-20.0f + 3 * (i % 4), -20.0f + 3 * (i / 4)}));
    for (NavAgent* a : group) a->setDestination({10, 10, 0});
    // The corner agent has about 42 units to go, or 10.6 s at speed 4, so the group has met at the
    // shared goal by the time it is measured.
    frames(60 * 15);
    for (size_t i = 0; i < group.size(); ++i)
        for (size_t j = i + 1; j < group.size(); ++j)
            EXPECT_GT(distance(at(*group[i]), at(*group[j])), 0.6f); // radius 0.5 each
}

TEST_F(NavTest, EveryAvoidanceSettingLetsAgentsPassHeadOn) {
    surface();
    for (NavAvoidance avoidance :
         {NavAvoidance::Separation, NavAvoidance::Low, NavAvoidance::Medium, NavAvoidance::Good, NavAvoidance::High}) {
        nav().setAvoidance(avoidance);
        // A lane for each setting, 5 apart, on the one surface they share.
        float y = 5.0f * static_cast<int>(avoidance) - 10;
        NavAgent& left = agent({-8, y});
        NavAgent& right = agent({8, y + 0.05f});
        left.setDestination({8, y, 0});
        right.setDestination({-8, y, 0});
        float closest = kMaxFloat;
        for (int i = 0; i < 60 * 8; ++i) {
            frames(1);
            // Sampled every frame, because the agents are close only briefly in the middle of the
            // walk.
            closest = std::min(closest, distance(at(left), at(right)));
        }
        int setting = static_cast<int>(avoidance);
        EXPECT_LT(distance(at(left), {8, y}), 0.3f) << setting;
        EXPECT_LT(distance(at(right), {-8, y}), 0.3f) << setting;
        EXPECT_GT(closest, 0.8f) << setting; // radius 0.5 each
        // The pair leaves the crowd before the next setting is tried, so nobody from an earlier
        // round stands about.
        engine->destroy(left.object());
        engine->destroy(right.object());
    }
}

/*
 * Checks how a surface becomes a nav mesh and how agents take their place on it. The mesh is baked
 * when the surface's object becomes active, so area, obstacles and sizes must be set before that.
 * Agents snap to the nearest walkable point, or wait off the mesh if there is none within reach.
 * Other tests load the same fields from a document, or give the surface values that must be
 * refused with a logged reason.
 */
#include <cmath>
#include <limits>

#include "NavFixture.h"
#include "platform/core/Document.h"

using namespace platform;

TEST_F(NavTest, AgentReachesItsDestinationOnAnOpenMap) {
    surface();
    NavAgent& a = agent({-20, -5});
    ASSERT_TRUE(a.isOnNavMesh());
    ASSERT_TRUE(a.setDestination({20, 5, 0}));
    EXPECT_TRUE(walkTo(a, {20, 5}, 15));
    // Being at the destination does not clear the path, so hasPath is no test for arrival.
    EXPECT_TRUE(a.hasPath());
    EXPECT_EQ(a.destination(), Vec3(20, 5, 0));
}

TEST_F(NavTest, AgentWalksRoundAWallAndNeverThroughIt) {
    // A wall across the map with a gap at the top, where y is above 20.
    NavRect wall{{0, -5}, {2, 50}};
    // The wall covers x from -1 to 1 and y from -30 to 20. It starts at the map's lower edge,
    // which leaves only the 10 units above it open.
    surface({{0, 0}, {60, 60}}, {wall});
    NavAgent& a = agent({-10, 0});
    a.setDestination({10, 0, 0});
    bool wentThroughGap = false;
    constexpr float kClearance = 0.3f; // the agent radius, less a voxel or so
    for (int i = 0; i < 60 * 40 && distance(at(a), {10, 0}) > 0.3f; ++i) {
        frames(1);
        Vec2 p = at(a);
        // The forbidden band is 2.6 wide and a frame at speed 4 covers about 0.07, so a walk
        // through the wall cannot slip between two checks. There is no lower bound on y because
        // the wall reaches the bottom of the map.
        ASSERT_FALSE(p.x > wall.min().x - kClearance && p.x < wall.max().x + kClearance &&
                     p.y < wall.max().y + kClearance)
            << p.x << ", " << p.y;
        wentThroughGap = wentThroughGap || p.y > wall.max().y;
    }
    // The loop also ends when its 40 seconds are up, so the arrival has to be checked on its own.
    EXPECT_LE(distance(at(a), {10, 0}), 0.3f);
    EXPECT_TRUE(wentThroughGap);
}

TEST_F(NavTest, ObjectsPlacedOffTheMeshSnapToItsNearestPoint) {
    surface({{0, 0}, {60, 60}}, {{{10, 10}, {4, 4}}});
    struct Case {
        Vec2 placed;
        Vec2 expected; // the walkable edge lies the agent radius (0.5) inside, to a voxel or two
    };
    // The map ends at 30, which puts its walkable edge at 29.5. The obstacle's top is at 10 + 4 /
    // 2 = 12, which puts the walkable edge above it at 12.5.
    const Case cases[] = {
        {{89, 3}, {29.5f, 3}}, // outside the map by nearly its width
        {{-31, -40}, {-29.5f, -29.5f}},
        {{10, 11.5f}, {10, 12.5f}}, // inside the obstacle, near its top
    };
    for (const Case& c : cases) {
        NavAgent& a = agent(c.placed);
        // No frame has run: the snap happens while the agent is being added.
        EXPECT_LT(distance(at(a), c.expected), 0.45f)
            << c.placed.x << ", " << c.placed.y << " -> " << at(a).x << ", " << at(a).y;
        ASSERT_TRUE(nav().nearestPoint(c.placed));
        EXPECT_LT(distance(*nav().nearestPoint(c.placed), c.expected), 0.45f);
    }
}

TEST_F(NavTest, APointFartherOutThanTheMapIsWideHasNoPlaceOnIt) {
    surface({{0, 0}, {60, 60}});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The map is 60 wide and ends at 30, so its reach goes to 90: 91 is refused here, while 89 is
    // accepted in the test above. The larger values and the NaN must be refused as well, not
    // turned into some cell of the mesh.
    for (Vec2 far : {Vec2{91, 0}, Vec2{0, -91}, Vec2{1e7f, 0}, Vec2{1e7f, -1e7f}, Vec2{3e38f, 0}, Vec2{nan, 0}}) {
        SCOPED_TRACE(testing::Message() << far.x << ", " << far.y);
        EXPECT_FALSE(nav().nearestPoint(far));
        NavAgent& a = agent(far);
        EXPECT_FALSE(a.isOnNavMesh());
        EXPECT_FALSE(a.setDestination({0, 0, 0}));
        a.object().setActive(false);
    }
    // A destination that far off gets no path either; the agent stays where it is.
    NavAgent& walker = agent({0, 0});
    walker.setDestination({1e7f, 0, 0});
    frames(10);
    // Asked after some frames, because here the agent is on the mesh and it is the destination
    // that has no place.
    EXPECT_FALSE(walker.hasPath());
    EXPECT_LT(distance(at(walker), {0, 0}), 0.1f);
}

TEST_F(NavTest, SurfaceAndAgentFieldsComeFromADocument) {
    auto doc = Document::parse("Scenes/NavTest", R"({"objects": [
        {"name": "map", "components": [{"type": "NavMeshSurface", "fields": {
            "area": {"center": [5, 0], "size": [20, 10]},
            "obstacles": [{"center": [5, 0], "size": [2, 2]}],
            "agentRadius": 0.25, "cellSize": 0.1}}]},
        {"name": "walker", "position": [0, 0, 3], "components": [{"type": "NavAgent", "fields": {
            "speed": 6, "acceleration": 30, "radius": 0.25, "stoppingDistance": 1, "isStopped": true}}]}]})");
    ASSERT_TRUE(doc);
    // The area runs from x = -5 to 15 and the obstacle from 4 to 6, so the walker at the origin
    // has ground under it.
    engine->populateScene(*engine->activeScene(), *doc);
    auto* map = engine->findFirst<NavMeshSurface>();
    ASSERT_TRUE(map);
    EXPECT_EQ(map->area.center, Vec2(5, 0));
    EXPECT_EQ(map->area.size, Vec2(20, 10));
    ASSERT_EQ(map->obstacles.size(), 1u);
    EXPECT_FLOAT_EQ(map->agentRadius, 0.25f);
    EXPECT_FLOAT_EQ(map->cellSize, 0.1f);
    auto* walker = engine->findFirst<NavAgent>();
    ASSERT_TRUE(walker);
    EXPECT_FLOAT_EQ(walker->speed(), 6);
    EXPECT_FLOAT_EQ(walker->acceleration(), 30);
    EXPECT_FLOAT_EQ(walker->radius(), 0.25f);
    EXPECT_FLOAT_EQ(walker->stoppingDistance(), 1);
    EXPECT_TRUE(walker->isStopped());
    EXPECT_TRUE(nav().hasNavMesh());
    EXPECT_TRUE(walker->isOnNavMesh());
    // Taking a place on the mesh must not flatten the object's own z.
    EXPECT_FLOAT_EQ(walker->object().position().z, 3);
}

TEST_F(NavTest, BadDocumentValuesAreLoggedAndDefaultsKept) {
    LogCapture cap;
    auto doc = Document::parse("Scenes/NavTest", R"({"objects": [
        {"name": "map", "components": [{"type": "NavMeshSurface", "fields": {
            "area": {"center": [0, 0], "size": [0, 10]},
            "obstacles": [{"middle": [1, 1]}]}}]},
        {"name": "walker", "components": [{"type": "NavAgent", "fields": {"speed": -2, "radius": 0}}]}]})");
    ASSERT_TRUE(doc);
    engine->populateScene(*engine->activeScene(), *doc);
    // Each bad value has its own message, so one mistake does not hide the others in the same
    // document.
    EXPECT_TRUE(cap.contains(LogLevel::Error, "NavMeshSurface.area': a rectangle needs a width and a height above 0"));
    EXPECT_TRUE(
        cap.contains(LogLevel::Error, "NavMeshSurface.obstacles': expected {\"center\": [x, y], \"size\": [w, h]}"));
    EXPECT_TRUE(cap.contains(LogLevel::Error, "NavAgent on 'walker': speed must be at least 0"));
    EXPECT_TRUE(cap.contains(LogLevel::Error, "NavAgent on 'walker': radius must be at least 0.05"));
    auto* map = engine->findFirst<NavMeshSurface>();
    ASSERT_TRUE(map);
    // The refused area leaves the default in place, and that still bakes a mesh for the walker to
    // stand on.
    EXPECT_EQ(map->area.size, Vec2(60, 60));
    auto* walker = engine->findFirst<NavAgent>();
    ASSERT_TRUE(walker);
    // Numbers below their limit are raised to it instead: -2 becomes 0, and a radius of 0 becomes
    // 0.05.
    EXPECT_FLOAT_EQ(walker->speed(), 0);
    EXPECT_FLOAT_EQ(walker->radius(), 0.05f);
    EXPECT_TRUE(walker->isOnNavMesh());
}

TEST_F(NavTest, AreaWithNothingLeftToWalkOnLogsAndGivesNoMesh) {
    LogCapture cap;
    // The obstacle reaches 6 from the centre and the area only 5, so it covers everything.
    surface({{0, 0}, {10, 10}}, {{{0, 0}, {12, 12}}});
    EXPECT_TRUE(cap.contains(LogLevel::Error, "NavMeshSurface on 'map' has no nav mesh: nothing is left to walk on"));
    EXPECT_FALSE(nav().hasNavMesh());
    NavAgent& a = agent({0, 0});
    EXPECT_FALSE(a.isOnNavMesh());
    EXPECT_FALSE(a.setDestination({1, 1, 0}));
    frames(5);
    // Without a mesh there is nothing to snap to, and the agent must leave its object alone.
    EXPECT_EQ(at(a), Vec2(0, 0));
}

TEST_F(NavTest, AgentsWaitWithoutAMeshAndFollowTheSurfaceThatComesAndGoes) {
    // 50 units beyond the edge of the map to come, which is less than its width of 60 and so still
    // within reach.
    NavAgent& a = agent({80, 0});
    EXPECT_FALSE(a.isOnNavMesh());
    NavMeshSurface& first = surface();
    EXPECT_TRUE(a.isOnNavMesh());
    EXPECT_LT(distance(at(a), {29.5f, 0}), 0.25f); // snapped on arrival of the mesh
    a.setDestination({0, 0, 0});
    frames(30);
    engine->destroy(first.object());
    // The mesh goes with the destroyed surface once a frame has run.
    frames(1);
    EXPECT_FALSE(nav().hasNavMesh());
    EXPECT_FALSE(a.isOnNavMesh());
    Vec2 parked = at(a);
    frames(10);
    EXPECT_EQ(at(a), parked);
    surface({{0, 0}, {20, 20}});
    EXPECT_TRUE(a.isOnNavMesh());
    // The new map ends at 10, less the radius of 0.5. The agent is straight out to the side of it,
    // so only its x changes.
    EXPECT_LT(distance(at(a), {9.5f, parked.y}), 0.3f);
    EXPECT_TRUE(a.hasPath()); // the destination carries over to the new mesh
    EXPECT_TRUE(walkTo(a, {0, 0}, 10));
}

TEST_F(NavTest, AnAreaRecastCannotServeIsRefusedWithItsReasonBeforeAnythingIsBuilt) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        NavRect area;
        float cellSize;
        float agentRadius;
        const char* logged;
    };
    // The limits are tested one at a time. 40000 x 2 is only 80000 cells but has too long a side,
    // while 3000 x 3000 has short sides but 9000000 cells in all. An infinite cell size gives 60 /
    // inf = 0 cells. The NaN radius needs care because every ordering comparison with it is false,
    // so a plain test for below 0 would let it through.
    const Case cases[] = {
        {{{0, 0}, {60, 60}},
         1e-4f,
         0.5f,
         "the area needs 600000 x 600000 cells at this cell size; a nav mesh takes 1 to 32767 a side and at most "
         "4194304 in all"},
        {{{0, 0}, {40000, 2}}, 1, 0.5f, "the area needs 40000 x 2 cells"},
        {{{0, 0}, {3000, 3000}}, 1, 0.5f, "the area needs 3000 x 3000 cells"},
        {{{0, 0}, {60, 60}}, 1e-30f, 0.5f, "the area needs more than 10^12 x more than 10^12 cells"},
        {{{0, 0}, {60, 60}}, inf, 0.5f, "the area needs 0 x 0 cells"},
        {{{inf, 0}, {60, 60}}, 0.2f, 0.5f, "the walkable area does not lie at a finite place"},
        {{{0, 0}, {60, inf}}, 0.2f, 0.5f, "the walkable area does not lie at a finite place"},
        {{{0, 0}, {60, 60}}, 0.2f, 1e30f, "the agent radius spans more than 127 cells"},
        {{{0, 0}, {60, 60}}, 0.2f, nan, "the cell size must be above 0 and the agent radius not below 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        // A fresh capture for each case, so a message from an earlier one cannot satisfy the
        // check.
        LogCapture log;
        auto& map = make("map");
        // Inactive while the fields are written; otherwise the defaults would be baked first.
        map.setActive(false);
        auto* s = map.addComponent<NavMeshSurface>();
        s->area = c.area;
        s->cellSize = c.cellSize;
        s->agentRadius = c.agentRadius;
        map.setActive(true);
        EXPECT_TRUE(log.contains(LogLevel::Error, std::string("NavMeshSurface on 'map' has no nav mesh: ") + c.logged));
        EXPECT_FALSE(nav().hasNavMesh());
        // Removes the surface before the next case makes its own, which also has the name 'map'.
        engine->destroy(map);
        frames(1);
    }
}

TEST_F(NavTest, ObstaclesFarOffOrAtNoFinitePlaceMarkOnlyWhatTheyCover) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    LogCapture log;
    // The last one reaches from 10^30 units out to the middle of the map, across a band 10 high.
    surface({{0, 0}, {60, 60}}, {{{nan, 0}, {4, 4}}, {{1e30f, 0}, {4, 4}}, {{-5e29f, 0}, {1e30f, 10}}});
    ASSERT_TRUE(nav().hasNavMesh());
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
    // The band covers x up to 0 and y from -5 to 5. The first point lies above it and the other
    // two to its right, so all three must come back nearly unchanged.
    for (Vec2 open : {Vec2{-10, 20}, Vec2{10, 0}, Vec2{25, 0}}) {
        ASSERT_TRUE(nav().nearestPoint(open));
        EXPECT_LT(distance(*nav().nearestPoint(open), open), 0.1f) << open.x << ", " << open.y;
    }
    ASSERT_TRUE(nav().nearestPoint({-10, 0}));
    // This point is inside the band. The way out is about 5.5 up or down but about 10.5 to the
    // right, so the nearest open point lies above or below.
    EXPECT_GT(std::fabs(nav().nearestPoint({-10, 0})->y), 5.0f);
}

#include "game/battle/BattleFixture.h"
#include "platform/nav/NavMeshSurface.h"

using namespace platform;

// Holding the stick one way for a minute runs the character into the map's edge, where it
// stays on the ground that is drawn and the enemies still come for it.
struct Way {
    const char* name;
    Vec2 drag; // from the touch point, in screen pixels
};

class MapEdgeTest : public BattleTest, public ::testing::WithParamInterface<Way> {};

TEST_P(MapEdgeTest, ACharacterSteeredStraightForAMinuteStaysOnTheMapAndIsStillReached) {
    auto* surface = engine->findFirst<NavMeshSurface>();
    ASSERT_NE(surface, nullptr);
    const Vec2 low = surface->area.min(), high = surface->area.max();
    frames(2);
    const Vec2 touch{280, 380};
    backend.pointer(InputEvent::Type::PointerDown, 9, touch);
    backend.pointer(InputEvent::Type::PointerMove, 9, touch + GetParam().drag);
    const double start = backend.runTime();
    float healthAtHalfTime = 0, lowestHealth = 0;
    while (backend.runTime() < start + 60) {
        frames(1);
        Vec2 at = game->Player->position().xy();
        ASSERT_TRUE(at.x >= low.x && at.x <= high.x && at.y >= low.y && at.y <= high.y)
            << "the character left the map at (" << at.x << ", " << at.y << ") after " << backend.runTime() - start
            << " s";
        float health = playerUnit().GetResource(ResourceType::Health);
        if (backend.runTime() < start + 30) healthAtHalfTime = lowestHealth = health;
        lowestHealth = std::min(lowestHealth, health);
    }
    // Pressed against the edge since long before half time, it is still being hit.
    EXPECT_LT(lowestHealth, healthAtHalfTime);
}

INSTANTIATE_TEST_SUITE_P(Ways, MapEdgeTest,
                         ::testing::Values(Way{"Left", {-150, 0}}, Way{"Up", {0, 150}},
                                           Way{"IntoTheLowerRightCorner", {110, -100}}),
                         [](const auto& info) { return std::string(info.param.name); });

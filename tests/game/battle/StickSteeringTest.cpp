/*
 * A finger dragged 150 units to the right must carry the character along x with little drift in y,
 * and lifting that finger must bring it to a complete stop.
 */
#include "game/battle/BattleFixture.h"

using namespace platform;

TEST_F(BattleTest, DraggingTheStickMovesTheCharacterThatWay) {
    frames(2);
    Vec3 start = game->Player->position();
    backend.pointer(InputEvent::Type::PointerDown, 9, {280, 380});
    backend.pointer(InputEvent::Type::PointerMove, 9, {430, 380});
    runUntil(1.0);
    Vec3 moved = game->Player->position();
    EXPECT_GT(moved.x - start.x, 3.0f);
    EXPECT_NEAR(moved.y, start.y, 0.5f);
    backend.pointer(InputEvent::Type::PointerUp, 9, {430, 380});
    frames(3); // the next physics step stops it
    Vec3 stopped = game->Player->position();
    frames(30);
    EXPECT_EQ(game->Player->position(), stopped);
}

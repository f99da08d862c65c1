// Run into a corner of the battle's map, the camera shows the edge of a field, not the camera's
// plain background beyond the map.
#include <cstdint>
#include <string>

#include "platform/sdl/RenderToPng.h"
#include "screens/HeadlessDemoFixture.h"

using namespace platform;

class MapEdgeGroundTest : public HeadlessDemoTest, public ::testing::WithParamInterface<Vec2> {};

TEST_P(MapEdgeGroundTest, GroundFillsTheViewInEachCorner) {
    const Vec2 corner = GetParam();
    play("2 Demo", "0.5 stick " + std::to_string(corner.x) + " " + std::to_string(corner.y) + "\n", 1);
    runTo(30); // the character runs 100 units in 20 s and the camera settles on it
    DrawList world = backend.lastDraws();
    world.ui.clear();
    ASSERT_TRUE(world.camera.valid);
    SurfacePtr picture = renderToSurface(world, world.screen);
    ASSERT_TRUE(picture);
    SDL_Color bg{uint8_t(world.camera.background.r * 255 + 0.5f), uint8_t(world.camera.background.g * 255 + 0.5f),
                 uint8_t(world.camera.background.b * 255 + 0.5f), 255};
    const uint32_t background = SDL_MapRGB(picture->format, bg.r, bg.g, bg.b);
    int bare = 0;
    for (int y = 0; y < picture->h; ++y)
        for (int x = 0; x < picture->w; ++x)
            bare += (static_cast<const uint32_t*>(picture->pixels)[y * (picture->pitch / 4) + x] & 0xFFFFFF) ==
                    (background & 0xFFFFFF);
    EXPECT_EQ(bare, 0) << "pixels of the camera's background with the camera at (" << world.camera.center.x << ", "
                       << world.camera.center.y << ")";
}

INSTANTIATE_TEST_SUITE_P(Corners, MapEdgeGroundTest,
                         ::testing::Values(Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}), [](const auto& info) {
                             return std::string(info.param.y < 0 ? "Lower" : "Upper") +
                                    (info.param.x < 0 ? "Left" : "Right");
                         });

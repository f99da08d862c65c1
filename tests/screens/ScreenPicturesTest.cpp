// The pages a player sees outside the battle, drawn as a headless screenshot draws them.
#include <algorithm>
#include <cstdint>
#include <map>

#include "game/scenes/GameFlowFixture.h"
#include "platform/sdl/RenderToPng.h"

using namespace platform;

namespace {
struct Picture {
    size_t colours = 0;     // distinct colours on a grid of samples
    double commonShare = 1; // of the samples, those of the most common colour
};

// Samples every tenth pixel each way: enough to tell a drawn page from an empty frame.
Picture look(const DrawList& draws, Vec2 size) {
    SurfacePtr surface = renderToSurface(draws, size);
    if (!surface) return {};
    std::map<uint32_t, size_t> counts;
    size_t samples = 0;
    for (int y = 0; y < surface->h; y += 10)
        for (int x = 0; x < surface->w; x += 10, ++samples)
            ++counts[static_cast<const uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x]];
    size_t common = 0;
    for (const auto& [colour, count] : counts) common = std::max(common, count);
    return {counts.size(), double(common) / double(samples)};
}
} // namespace

class ScreenPicturesTest : public GameFlowTest {
protected:
    void expectDrawn(const char* page) {
        Picture picture = look(backend.lastDraws(), backend.screenSize());
        EXPECT_GE(picture.colours, 16u) << page;
        EXPECT_LT(picture.commonShare, 0.6) << page;
    }
};

TEST_F(ScreenPicturesTest, TheMenuTheLoadingScreenAndTheGameOverPageAreDrawn) {
    expectDrawn("main menu");

    tap(kStart);
    ASSERT_TRUE(runUntilScene(1));
    ASSERT_TRUE(loading());
    while (loading()->Progress() < 1 && backend.runTime() < 10) frames(1);
    expectDrawn("loading screen");

    pressKey();
    ASSERT_EQ(scene(), 2);
    strikeDown();
    runUntil(backend.runTime() + kPageIn);
    ASSERT_TRUE(gameOverPage());
    expectDrawn("game-over page");
}

// A frame that draws nothing is told apart: the check above would catch a page left out.
TEST_F(ScreenPicturesTest, AnEmptyFrameIsNotTakenForAPage) {
    DrawList nothing;
    nothing.screen = backend.screenSize();
    Picture picture = look(nothing, backend.screenSize());
    EXPECT_LE(picture.colours, 1u);
    EXPECT_EQ(picture.commonShare, 1);
}

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/DrawList.h"
#include "platform/sdl/SdlBackend.h"

using namespace platform;

// SDL's dummy video driver: a window without a display, on a 1024 x 768 desktop.
class SdlBackendTest : public ::testing::Test {
protected:
    SdlBackend backend;
};

TEST_F(SdlBackendTest, OpensAPortraitWindowThatFitsTheDisplay) {
    Vec2 size = backend.screenSize();
    EXPECT_NEAR(size.x / size.y, 1080.0f / 1920.0f, 0.01f);
    EXPECT_LE(size.y, 768);
    EXPECT_GT(size.y, 500);
}

TEST_F(SdlBackendTest, DeliversInputWithTheFrame) {
    std::vector<InputEvent> events;
    EXPECT_EQ(backend.beginFrame(events), 0.0) << "the first frame has no time before it";

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_SPACE;
    SDL_PushEvent(&key);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    events.clear();
    EXPECT_GE(backend.beginFrame(events), 0.0);
    std::vector<InputEvent::Type> types;
    for (const InputEvent& e : events) types.push_back(e.type);
    EXPECT_NE(std::find(types.begin(), types.end(), InputEvent::Type::KeyDown), types.end());
    EXPECT_NE(std::find(types.begin(), types.end(), InputEvent::Type::Quit), types.end());
}

TEST_F(SdlBackendTest, AMinimisedWindowIsInTheBackgroundUntilItIsRestored) {
    std::vector<InputEvent> events;
    backend.beginFrame(events);
    EXPECT_FALSE(backend.inBackground());
    auto windowEvent = [](SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        SDL_PushEvent(&e);
    };
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    backend.beginFrame(events);
    EXPECT_TRUE(backend.inBackground());
    backend.endFrame(120); // waits for an event instead of a frame
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    // The wait leaves SDL's end-of-poll mark before the event: it is seen a frame later.
    double firstFrameBack = -1;
    for (int frame = 0; frame < 2 && backend.inBackground(); ++frame) firstFrameBack = backend.beginFrame(events);
    EXPECT_FALSE(backend.inBackground());
    EXPECT_EQ(firstFrameBack, 0.0) << "no time passes for the game in the background";
}

// The window's drawing is that of the offscreen pictures; here it runs through the window path.
TEST_F(SdlBackendTest, PresentsFramesWithoutADisplay) {
    DrawList draws;
    draws.screen = backend.screenSize();
    UiDraw label;
    label.kind = UiDraw::Kind::Text;
    label.text = "Initializing...";
    label.rect = {0, 0, draws.screen.x, 100};
    draws.ui.push_back(label);
    std::vector<InputEvent> events;
    for (int i = 0; i < 3; ++i) {
        backend.beginFrame(events);
        backend.present(draws);
        backend.endFrame(120);
    }
    EXPECT_EQ(backend.screenSize(), draws.screen);
}

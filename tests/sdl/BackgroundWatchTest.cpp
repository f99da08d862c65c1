/*
 * Feeds short sequences of SDL events to a BackgroundWatch and checks whether it then takes the
 * application to be in the background. The events are built by hand, so no window is needed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/BackgroundWatch.h"

using namespace platform;

namespace {
// The rest of the event stays zero, so the type and the window event's id are all a watch has to
// go by.
SDL_Event windowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    return e;
}
SDL_Event appEvent(SDL_EventType type) {
    SDL_Event e{};
    e.type = type;
    return e;
}
} // namespace

TEST(BackgroundWatchTest, MinimisedHiddenOrSentAwayByTheSystemIsTheBackgroundAndFocusAloneIsNot) {
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        bool inBackground;
    };
    // Minimised and hidden are separate states, and either is enough: a window that was both is
    // still minimised after it is shown. Losing focus changes nothing.
    const Case cases[] = {
        {"minimised", {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(SDL_WINDOWEVENT_MINIMIZED)}, true},
        {"restored", {windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_RESTORED)}, false},
        {"restored to a maximised window",
         {windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_MAXIMIZED)},
         false},
        {"hidden", {windowEvent(SDL_WINDOWEVENT_HIDDEN)}, true},
        {"shown again", {windowEvent(SDL_WINDOWEVENT_HIDDEN), windowEvent(SDL_WINDOWEVENT_SHOWN)}, false},
        {"hidden and minimised, then shown",
         {windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_HIDDEN),
          windowEvent(SDL_WINDOWEVENT_SHOWN)},
         true},
        {"the system's background",
         {appEvent(SDL_APP_WILLENTERBACKGROUND), appEvent(SDL_APP_DIDENTERBACKGROUND)},
         true},
        {"the system's foreground",
         {appEvent(SDL_APP_DIDENTERBACKGROUND), appEvent(SDL_APP_WILLENTERFOREGROUND),
          appEvent(SDL_APP_DIDENTERFOREGROUND)},
         false},
        {"focus lost to a window beside it", {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)}, false},
    };
    for (const Case& c : cases) {
        // A new watch for each case keeps one sequence's state out of the next.
        BackgroundWatch watch;
        for (const SDL_Event& e : c.events) watch.see(e);
        EXPECT_EQ(watch.inBackground(), c.inBackground) << c.what;
    }
}

/*
 * Checks when videoDriverRefusal turns a video driver down: it returns the message to show, or no
 * value if the driver may be used.
 */
#include <gtest/gtest.h>

#include "platform/sdl/VideoDriver.h"

using namespace platform;

TEST(VideoDriverTest, ADriverThatShowsNothingIsTakenOnlyWhenAskedForByName) {
    struct Case {
        const char* driver;
        const char* asked;
        bool refused;
    };
    const Case cases[] = {
        {"x11", nullptr, false},      {"wayland", "", false},   {"KMSDRM", nullptr, false},
        {"offscreen", nullptr, true}, {"dummy", "", true},      {"offscreen", "offscreen", false},
        {"dummy", "dummy", false},    {nullptr, nullptr, true},
    };
    for (const Case& c : cases) {
        // An empty request counts like none at all, and having no driver is refused as well. Only
        // naming the offscreen or dummy driver makes it acceptable.
        auto refusal = videoDriverRefusal(c.driver, c.asked);
        EXPECT_EQ(refusal.has_value(), c.refused)
            << (c.driver ? c.driver : "(none)") << " asked " << (c.asked ? c.asked : "(null)");
    }
    EXPECT_EQ(*videoDriverRefusal("offscreen", nullptr),
              "no display found: SDL offers only its 'offscreen' video driver, which shows nothing; "
              "SDL_VIDEODRIVER=offscreen uses it anyway");
}

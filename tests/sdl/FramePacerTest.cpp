#include <gtest/gtest.h>

#include "platform/sdl/FramePacer.h"

using namespace platform;

// A window that no scene has given a rate (the menus, the loading screen) is held at the
// default instead of drawing flat out; a rate a scene asks for is held as asked.
TEST(FramePacer, HoldsTheDefaultRateUntilASceneAsksForItsOwn) {
    struct Case {
        int asked;
        double period;
    };
    for (Case c : {Case{-1, 1.0 / 60}, Case{0, 1.0 / 60}, Case{120, 1.0 / 120}, Case{30, 1.0 / 30}}) {
        SCOPED_TRACE(c.asked);
        EXPECT_DOUBLE_EQ(FramePacer::framePeriod(c.asked), c.period);
    }
}

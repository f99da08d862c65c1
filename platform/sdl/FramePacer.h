#pragma once
#include <cstdint>

namespace platform {

// Real time between frames, and the wait that holds a frame rate.
class FramePacer {
public:
    // Held while no scene has asked for a rate of its own: the menus would otherwise draw as
    // fast as the machine allows.
    static constexpr int kDefaultFrameRate = 60;

    // Real seconds between frame starts at the rate asked (a rate of 0 or less asks for none).
    static double framePeriod(int fps);
    // Starts a frame: real seconds since the previous start, 0 for the first.
    double startFrame();
    // Waits until the frame period after the current frame's start.
    void waitForFrameRate(int fps) const;

private:
    double secondsSince(uint64_t counter) const;
    uint64_t frameStart_ = 0;
    bool started_ = false;
};

} // namespace platform

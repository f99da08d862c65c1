#pragma once
#include <cstdint>

namespace platform {

// Real time between frames, and the wait that holds a frame rate.
class FramePacer {
public:
    // Starts a frame: real seconds since the previous start, 0 for the first.
    double startFrame();
    // Waits until 1/fps after the current frame's start; no wait for fps <= 0.
    void waitForFrameRate(int fps) const;

private:
    double secondsSince(uint64_t counter) const;
    uint64_t frameStart_ = 0;
    bool started_ = false;
};

} // namespace platform

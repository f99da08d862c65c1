#include "platform/sdl/FramePacer.h"

#include <SDL.h>

namespace platform {

double FramePacer::secondsSince(uint64_t counter) const {
    return double(SDL_GetPerformanceCounter() - counter) / double(SDL_GetPerformanceFrequency());
}

double FramePacer::startFrame() {
    uint64_t now = SDL_GetPerformanceCounter();
    double dt = started_ ? double(now - frameStart_) / double(SDL_GetPerformanceFrequency()) : 0.0;
    frameStart_ = now;
    started_ = true;
    return dt;
}

double FramePacer::framePeriod(int fps) { return 1.0 / (fps > 0 ? fps : kDefaultFrameRate); }

void FramePacer::waitForFrameRate(int fps) const {
    if (!started_) return;
    const double period = framePeriod(fps);
    // Sleep for most of the wait (the system's sleeps overshoot by up to a millisecond or
    // so), then yield the remainder away.
    constexpr double kSpinSeconds = 0.002;
    double left = period - secondsSince(frameStart_);
    if (left > kSpinSeconds) SDL_Delay(static_cast<Uint32>((left - kSpinSeconds) * 1000.0));
    while (secondsSince(frameStart_) < period) SDL_Delay(0);
}

} // namespace platform

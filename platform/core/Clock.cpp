#include "platform/core/Clock.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace platform {

void Clock::beginFrame(double realSeconds) {
    double real = realSeconds > 0 ? std::min(realSeconds, kMaxFrameSeconds) : 0.0; // NaN too
    // A time scale above 1 must not push the game past what the physics steps cover.
    double scaled = std::min(real * timeScale_, kMaxFrameSeconds);
    ++frames_;
    unscaledDelta_ = static_cast<float>(real);
    delta_ = static_cast<float>(scaled);
    realTime_ += real;
    time_ += scaled;
    accumulator_ += scaled;
}

int Clock::takeFixedSteps() {
    // A little slack so that sums of frame times land on whole steps. The clamped frame time
    // keeps the count at kMaxStepsPerFrame; the bound only guards against rounding.
    constexpr double kSlack = 1e-9;
    int steps = 0;
    while (accumulator_ + kSlack >= kFixedStep && steps < kMaxStepsPerFrame) {
        accumulator_ -= kFixedStep;
        ++steps;
    }
    if (accumulator_ < 0) accumulator_ = 0;
    return steps;
}

float Time::deltaTime() { return Engine::current().clock().deltaTime(); }
float Time::unscaledDeltaTime() { return Engine::current().clock().unscaledDeltaTime(); }
double Time::time() { return Engine::current().clock().time(); }
double Time::realTime() { return Engine::current().clock().realTime(); }
float Time::timeScale() { return Engine::current().clock().timeScale(); }
void Time::setTimeScale(float scale) { Engine::current().clock().setTimeScale(scale); }
int Time::targetFrameRate() { return Engine::current().clock().targetFrameRate(); }
void Time::setTargetFrameRate(int fps) { Engine::current().clock().setTargetFrameRate(fps); }
uint64_t Time::frameCount() { return Engine::current().clock().frameCount(); }

} // namespace platform

#include "platform/core/Clock.h"

#include "platform/core/Engine.h"

namespace platform {

void Clock::beginFrame(double realSeconds) {
    if (realSeconds < 0) realSeconds = 0;
    ++frames_;
    unscaledDelta_ = static_cast<float>(realSeconds);
    delta_ = static_cast<float>(realSeconds * timeScale_);
    realTime_ += realSeconds;
    time_ += realSeconds * timeScale_;
    accumulator_ += realSeconds * timeScale_;
}

int Clock::takeFixedSteps() {
    // A little slack so that sums of frame times land on whole steps.
    constexpr double kSlack = 1e-9;
    int steps = 0;
    while (accumulator_ + kSlack >= kFixedStep && steps < kMaxStepsPerFrame) {
        accumulator_ -= kFixedStep;
        ++steps;
    }
    if (steps == kMaxStepsPerFrame && accumulator_ >= kFixedStep) accumulator_ = 0;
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

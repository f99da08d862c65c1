#pragma once
#include <cstdint>

namespace platform {

// The engine's clocks: game time (scaled) and real time, frame counting, and the fixed step.
// A frame's time enters here once, clamped: physics, game time, timers, routines and tweens all
// count the same seconds, so after a stall the world moves on by at most kMaxFrameSeconds.
class Clock {
public:
    static constexpr float kFixedStep = 0.02f;
    static constexpr int kMaxStepsPerFrame = 10;
    // The longest frame the clock counts, in real and in game seconds alike.
    static constexpr double kMaxFrameSeconds = kMaxStepsPerFrame * double(kFixedStep);

    // Starts a frame of the given real seconds, clamped to [0, kMaxFrameSeconds].
    void beginFrame(double realSeconds);
    // Number of physics steps due this frame (at most kMaxStepsPerFrame); consumes them.
    int takeFixedSteps();

    float deltaTime() const { return inFixedStep_ ? (timeScale_ > 0 ? kFixedStep : 0.0f) : delta_; }
    float unscaledDeltaTime() const { return unscaledDelta_; }
    double time() const { return time_; }
    double realTime() const { return realTime_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    uint64_t frameCount() const { return frames_; }
    bool inFixedStep() const { return inFixedStep_; }
    void setInFixedStep(bool v) { inFixedStep_ = v; }

private:
    float delta_ = 0;
    float unscaledDelta_ = 0;
    double time_ = 0;
    double realTime_ = 0;
    double accumulator_ = 0;
    float timeScale_ = 1;
    int targetFrameRate_ = -1;
    uint64_t frames_ = 0;
    bool inFixedStep_ = false;
};

// Time as game code reads it, from the current engine.
class Time {
public:
    // Scaled seconds of this frame (of the physics step inside one); 0 while paused.
    static float deltaTime();
    static float unscaledDeltaTime();
    // Game seconds since the engine started; stands still while paused.
    static double time();
    static double realTime();
    static float timeScale();
    static void setTimeScale(float scale);
    static float fixedDeltaTime() { return Clock::kFixedStep; }
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);
    static uint64_t frameCount();
};

} // namespace platform

/*
 * Runs frames on a simulated clock and hands out scripted input as that clock reaches it. Each
 * frame first advances time and the audio clock, then delivers due input, then input sent
 * directly.
 */
#include "platform/headless/HeadlessBackend.h"

#include <algorithm>

namespace platform {

HeadlessBackend::HeadlessBackend(double frameSeconds, Vec2 screen) : frameSeconds_(frameSeconds), screen_(screen) {}

double HeadlessBackend::beginFrame(std::vector<InputEvent>& events) {
    double dt = first_ ? 0.0 : frameSeconds_;
    first_ = false;
    runTime_ += dt;
    audio_.setTime(runTime_);
    constexpr double kSlack = 1e-9;
    // Summed frame times can land a hair below the scheduled time; without the slack the input
    // would come a frame late.
    while (!scheduled_.empty() && scheduled_.front().time <= runTime_ + kSlack) {
        events.push_back(scheduled_.front().event);
        scheduled_.pop_front();
    }
    events.insert(events.end(), immediate_.begin(), immediate_.end());
    immediate_.clear();
    return dt;
}

DrawList& HeadlessBackend::beginDraw() {
    last_.restart(screen_);
    return last_;
}

void HeadlessBackend::present(const DrawList& draws) {
    if (&draws != &last_) last_ = draws;
    ++presented_;
}

void HeadlessBackend::schedule(double runTime, InputEvent event) {
    // Inserting after equal times keeps events in the order they were scheduled.
    auto it = std::upper_bound(scheduled_.begin(), scheduled_.end(), runTime,
                               [](double t, const TimedInput& e) { return t < e.time; });
    scheduled_.insert(it, {runTime, event});
}

void HeadlessBackend::schedule(const InputScript& script) {
    for (const auto& e : script.events) schedule(e.time, e.event);
}

} // namespace platform

#pragma once
#include <chrono>
#include <string>

// Measures the time spent in a scope: made at the start of a block, it logs a start line, and
// when it goes at the block's end an end line with the milliseconds in between. A timer made
// inside another's scope logs two spaces further in and in the next colour.
class Timer {
public:
    // A monotonic clock: the wall clock jumps when it is set or daylight saving begins or ends,
    // which would corrupt a duration.
    using Clock = std::chrono::steady_clock;

    explicit Timer(std::string name);
    virtual ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // The colour of the current depth: #00FFFF at 0, #23DCB9 at 1, #46B973 at 2, #69962D at 3.
    static std::string GetColor();

private:
    static inline int stack = 0;
    std::string name;
    Clock::time_point start;
};

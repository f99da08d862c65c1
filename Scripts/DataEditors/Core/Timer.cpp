/*
 * Logs a line when a timer is made and another with the elapsed milliseconds when it is destroyed.
 * The constructor logs before it raises the shared depth and the destructor lowers it before it
 * logs, so both lines get the same indent and colour.
 */
#include "DataEditors/Core/Timer.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/Log.h"

namespace {
// From depth 4 on the formula leaves 0..255: each part is held there, so the text stays a colour.
int colorPart(int value) { return std::clamp(value, 0, 255); }

std::string indent(int depth) { return std::string(static_cast<size_t>(std::max(depth, 0)) * 2, ' '); }
} // namespace

std::string Timer::GetColor() {
    char text[32];
    // At depth 4 the parts are 140, 115 and -25, the last held at 0, which gives #8C7300.
    std::snprintf(text, sizeof text, "#%02X%02X%02X", colorPart(stack * 35), colorPart(255 - stack * 35),
                  colorPart(255 - stack * 70));
    return text;
}

Timer::Timer(std::string name) : name(std::move(name)), start(Clock::now()) {
    platform::Log::message(indent(stack) + "[<color=" + GetColor() + ">" + this->name + "</color>] Start");
    ++stack;
}

Timer::~Timer() {
    --stack;
    double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    char elapsed[64];
    std::snprintf(elapsed, sizeof elapsed, "%.3f", ms);
    platform::Log::message(indent(stack) + "[<color=" + GetColor() + ">" + name + "</color>] End  :" + elapsed + "ms");
}

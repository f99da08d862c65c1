#include "platform/core/Random.h"

#include <cmath>

#include "platform/core/Engine.h"

namespace platform {

int RandomSource::range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    std::uniform_int_distribution<int> d(min, maxExclusive - 1);
    return d(generator_);
}

float RandomSource::range(float min, float max) {
    if (!(max > min)) return min;
    // uniform_real_distribution leaves out its upper end; widen by one float step.
    std::uniform_real_distribution<float> d(min, std::nextafter(max, std::numeric_limits<float>::infinity()));
    float v = d(generator_);
    return v > max ? max : v;
}

Vec2 RandomSource::insideUnitCircle() {
    // Radius by square root keeps the points uniform over the disc's area.
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    float angle = u(generator_) * 2.0f * kPi;
    float r = std::sqrt(u(generator_));
    return {r * std::cos(angle), r * std::sin(angle)};
}

RandomSource& Random::source() { return Engine::current().random(); }

} // namespace platform

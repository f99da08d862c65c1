#include "platform/core/Random.h"

#include <cmath>

namespace platform {

std::mt19937_64& Random::generator() {
    static std::mt19937_64 gen{20270101u};
    return gen;
}

void Random::seed(uint64_t seed) { generator().seed(seed); }

int Random::range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    std::uniform_int_distribution<int> d(min, maxExclusive - 1);
    return d(generator());
}

float Random::range(float min, float max) {
    if (!(max > min)) return min;
    // uniform_real_distribution leaves out its upper end; widen by one float step.
    std::uniform_real_distribution<float> d(min, std::nextafter(max, std::numeric_limits<float>::infinity()));
    float v = d(generator());
    return v > max ? max : v;
}

float Random::value() { return range(0.0f, 1.0f); }

Vec2 Random::insideUnitCircle() {
    // Radius by square root keeps the points uniform over the disc's area.
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    float angle = u(generator()) * 2.0f * kPi;
    float r = std::sqrt(u(generator()));
    return {r * std::cos(angle), r * std::sin(angle)};
}

} // namespace platform

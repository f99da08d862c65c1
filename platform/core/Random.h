#pragma once
#include <cstdint>
#include <random>

#include "platform/core/Maths.h"

namespace platform {

// A seedable source of random numbers. Each engine owns one, which all game code draws from;
// a new engine's source starts from the same fixed seed.
class RandomSource {
public:
    static constexpr uint64_t kDefaultSeed = 20270101u;

    void seed(uint64_t seed) { generator_.seed(seed); }
    // Integer in [min, maxExclusive); min when the range is empty.
    int range(int min, int maxExclusive);
    // Float in [min, max], both ends possible.
    float range(float min, float max);
    // Float in [0, 1], both ends possible.
    float value() { return range(0.0f, 1.0f); }
    // A point drawn uniformly inside the unit circle.
    Vec2 insideUnitCircle();

private:
    std::mt19937_64 generator_{kDefaultSeed};
};

// The current engine's random source, as game code draws from it.
class Random {
public:
    static void seed(uint64_t seed) { source().seed(seed); }
    static int range(int min, int maxExclusive) { return source().range(min, maxExclusive); }
    static float range(float min, float max) { return source().range(min, max); }
    static float value() { return source().value(); }
    static Vec2 insideUnitCircle() { return source().insideUnitCircle(); }

private:
    static RandomSource& source();
};

} // namespace platform

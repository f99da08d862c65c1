#pragma once
#include <cstdint>
#include <random>

#include "platform/core/Maths.h"

namespace platform {

// The one seedable source of random numbers that all game code draws from.
class Random {
public:
    static void seed(uint64_t seed);
    // Integer in [min, maxExclusive); min when the range is empty.
    static int range(int min, int maxExclusive);
    // Float in [min, max], both ends possible.
    static float range(float min, float max);
    // Float in [0, 1], both ends possible.
    static float value();
    // A point drawn uniformly inside the unit circle.
    static Vec2 insideUnitCircle();
    static std::mt19937_64& generator();
};

} // namespace platform

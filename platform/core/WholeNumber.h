#pragma once
#include <cmath>
#include <limits>

namespace platform {

// A number as a whole int: truncated toward zero, NaN as 0, and held within ±INT_MAX, so that
// data out of range (a formula's 1e30, a position gone to infinity) never makes an undefined
// conversion and negating the result stays defined. Every conversion of a position, size or
// count from floating point goes through here. Floats widen to double exactly.
inline int wholeNumber(double value) {
    constexpr int kMax = std::numeric_limits<int>::max();
    if (std::isnan(value)) return 0;
    if (value >= kMax) return kMax;
    if (value <= -kMax) return -kMax;
    return static_cast<int>(value);
}

} // namespace platform

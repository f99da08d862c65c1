#pragma once
#include <cmath>
#include <limits>

// A table value as whole health or damage: truncated toward zero, NaN as 0, and held within
// ±INT_MAX, so a formula's NaN or huge result never makes an undefined conversion and negating
// the result (damage taken) stays defined.
inline int WholeNumber(float value) {
    constexpr int kMax = std::numeric_limits<int>::max();
    if (std::isnan(value)) return 0;
    if (value >= static_cast<float>(kMax)) return kMax;
    if (value <= -static_cast<float>(kMax)) return -kMax;
    return static_cast<int>(value);
}

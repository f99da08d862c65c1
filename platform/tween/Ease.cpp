/*
 * Computes easing curves by formula, after clamping the progress to 0..1.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace platform {

float easeValue(Ease ease, float t) {
    t = clamp01(t);
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    // The second half mirrors the first about the middle, where both give 0.5: t = 0.25 gives
    // 0.125 and t = 0.75 gives 0.875.
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - (1 - t) * (1 - t) * (1 - t);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
    case Ease::InSine: return 1 - std::cos(t * kPi * 0.5f);
    case Ease::OutSine: return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine: return 0.5f * (1 - std::cos(t * kPi));
    }
    // Reached only by a value outside the enumerators, which then runs linearly.
    return t;
}

} // namespace platform

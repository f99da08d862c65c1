#pragma once
#include "platform/core/Maths.h"

namespace platform {

// The game plays on the x/y plane; Recast and Detour walk on x/z with y up.
inline void toDetour(Vec2 p, float out[3]) {
    out[0] = p.x;
    out[1] = 0;
    out[2] = p.y;
}
inline Vec2 fromDetour(const float* p) { return {p[0], p[2]}; }

} // namespace platform

/*
 * Turns colour channels into SDL's bytes, clamped to the range and rounded to nearest, so 0.5
 * becomes 128.
 */
#pragma once
#include <SDL.h>

#include "platform/core/Maths.h"

namespace platform {

// 0..1 to 0..255, NaN as 0.
inline Uint8 colorByte(float v) {
    if (!(v > 0)) return 0;
    if (v >= 1) return 255;
    return static_cast<Uint8>(v * 255.0f + 0.5f);
}

inline SDL_Color toSdlColor(Color c) { return {colorByte(c.r), colorByte(c.g), colorByte(c.b), colorByte(c.a)}; }

} // namespace platform

#pragma once
#include "platform/core/Maths.h"

namespace platform {

// The part of a render target that shows the game, in the target's pixels (origin top left).
// Points given to the engine are pixels of this area with the origin at its bottom left.
struct ScreenArea {
    int x = 0, y = 0, width = 0, height = 0;

    // The largest area of the given width:height aspect centred in the target (letterboxed).
    static ScreenArea fit(int targetWidth, int targetHeight, float aspect);
    Vec2 size() const { return {float(width), float(height)}; }
    // A target pixel position as an engine screen position.
    Vec2 toScreen(float targetX, float targetY) const { return {targetX - x, y + height - targetY}; }
    bool contains(Vec2 screen) const { return screen.x >= 0 && screen.y >= 0 && screen.x < width && screen.y < height; }
};

} // namespace platform

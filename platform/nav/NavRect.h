#pragma once
#include "platform/core/FieldCodec.h"
#include "platform/core/Maths.h"

namespace platform {

// An axis-aligned rectangle of the game plane, as the editor places it.
struct NavRect {
    Vec2 center;
    Vec2 size;
    Vec2 min() const { return center - size * 0.5f; }
    Vec2 max() const { return center + size * 0.5f; }
};

// {"center": [x, y], "size": [w, h]}; both sides must be above zero.
template <>
struct FieldCodec<NavRect> {
    static void read(const JsonValue& j, NavRect& out, ReadContext& ctx);
};

} // namespace platform

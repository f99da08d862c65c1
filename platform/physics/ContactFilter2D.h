#pragma once
#include <cstdint>

#include "platform/core/FieldCodec.h"

namespace platform {

class Collider2D;

// Which colliders an overlap query reports. The default reports every collider; queries do
// not consult the layer collision matrix, only this filter.
struct ContactFilter2D {
    bool useTriggers = true;   // false: trigger colliders are left out
    bool useLayerMask = false; // true: only colliders on a layer of layerMask
    uint32_t layerMask = 0xFFFF;

    bool accepts(const Collider2D& collider) const;
};

// In documents: {"useTriggers": false, "useLayerMask": true, "layerMask": ["Enemy", 3]}; the
// mask is a number or a list of layers by name (from "Settings/Physics") or number.
template <>
struct FieldCodec<ContactFilter2D> {
    static void read(const JsonValue& j, ContactFilter2D& out, ReadContext& ctx);
};

} // namespace platform

/*
 * Decides which colliders a query reports and reads that filter from JSON. A collider has to pass
 * both the trigger test and, when switched on, the layer test.
 */
#include "platform/physics/ContactFilter2D.h"

#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {
namespace {
// Returns false, with the mask untouched, only for a value that is neither an unsigned number nor
// a list. A bad list entry is reported and skipped while the others still count.
bool readMask(const JsonValue& j, uint32_t& mask, ReadContext& ctx) {
    if (j.is_number_unsigned()) {
        mask = j.get<uint32_t>();
        return true;
    }
    if (!j.is_array()) return false;
    // Layer names can be looked up only while an engine exists; without one, each name in the list
    // is reported as an error.
    const PhysicsLayers* layers = Engine::exists() ? &Engine::current().system<PhysicsWorld>().layers() : nullptr;
    uint32_t m = 0;
    for (const auto& e : j) {
        int layer = -1;
        if (e.is_number_integer()) layer = PhysicsLayers::isValid(e.get<int>()) ? e.get<int>() : -1;
        else if (e.is_string() && layers) layer = layers->indexOf(e.get<std::string>());
        if (layer < 0) {
            std::string what = e.dump();
            what += " names no layer";
            ctx.error(what);
            continue;
        }
        m |= PhysicsLayers::bitOf(layer);
    }
    // An empty list gives mask 0, which rejects every collider once useLayerMask is on.
    mask = m;
    return true;
}
} // namespace

bool ContactFilter2D::accepts(const Collider2D& collider) const {
    if (!useTriggers && collider.isTrigger()) return false;
    if (useLayerMask && (layerMask & PhysicsLayers::bitOf(PhysicsLayers::effective(collider.layer()))) == 0)
        return false;
    return true;
}

// Keys that are absent leave their fields as they were; giving layerMask alone does not switch
// useLayerMask on.
void FieldCodec<ContactFilter2D>::read(const JsonValue& j, ContactFilter2D& out, ReadContext& ctx) {
    if (!j.is_object()) {
        ctx.error("expected {\"useTriggers\", \"useLayerMask\", \"layerMask\"}");
        return;
    }
    for (const auto& [key, value] : j.items()) {
        if (key == "useTriggers") FieldCodec<bool>::read(value, out.useTriggers, ctx);
        else if (key == "useLayerMask") FieldCodec<bool>::read(value, out.useLayerMask, ctx);
        else if (key == "layerMask") {
            if (!readMask(value, out.layerMask, ctx)) ctx.error("expected a layer mask number or a list of layers");
        } else ctx.error("unknown contact filter key \"" + key + "\"");
    }
}

} // namespace platform

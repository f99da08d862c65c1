/*
 * Keeps one 16-bit mask per layer, where bit b of masks_[a] says that a and b collide, beside a
 * list of names. Layer numbers are range-checked before they index either array.
 */
#include "platform/physics/PhysicsLayers.h"

#include "platform/core/Log.h"

namespace platform {

PhysicsLayers::PhysicsLayers() { masks_.fill(0xFFFF); }

void PhysicsLayers::setCollide(int a, int b, bool collide) {
    if (!isValid(a) || !isValid(b)) {
        Log::error("Physics: layers " + std::to_string(a) + " and " + std::to_string(b) +
                   " are not both within 0..15; the layer matrix is unchanged");
        return;
    }
    // Both rows change together to keep the matrix symmetric: ignoring 1 and 2 clears 0x0004 in
    // row 1 and 0x0002 in row 2.
    if (collide) {
        masks_[a] |= bitOf(b);
        masks_[b] |= bitOf(a);
    } else {
        masks_[a] &= uint16_t(~bitOf(b));
        masks_[b] &= uint16_t(~bitOf(a));
    }
}

// b needs no check of its own: out of range, its bit is 0 and the answer false.
bool PhysicsLayers::collide(int a, int b) const { return isValid(a) && (masks_[a] & bitOf(b)) != 0; }

void PhysicsLayers::setName(int layer, std::string name) {
    if (isValid(layer)) names_[layer] = std::move(name);
}

const std::string& PhysicsLayers::name(int layer) const {
    static const std::string none;
    return isValid(layer) ? names_[layer] : none;
}

int PhysicsLayers::indexOf(std::string_view name) const {
    // Unnamed layers hold empty names, so an empty search would otherwise match the first of them.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (names_[i] == name) return i;
    return -1;
}

} // namespace platform

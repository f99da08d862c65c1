#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The collision layer matrix: 16 layers, each pair colliding or not (symmetric), and the
// layers' optional names. Every pair collides until told otherwise.
class PhysicsLayers {
public:
    static constexpr int kCount = 16;

    PhysicsLayers();

    static bool isValid(int layer) { return layer >= 0 && layer < kCount; }
    // The bit of a layer in masks; 0 for a layer outside 0..15.
    static uint16_t bitOf(int layer) { return isValid(layer) ? uint16_t(1u << layer) : 0; }
    // Physics puts an object whose layer is outside 0..15 on layer 0.
    static int effective(int layer) { return isValid(layer) ? layer : 0; }

    // A layer outside 0..15 is logged and changes nothing.
    void setCollide(int a, int b, bool collide);
    bool collide(int a, int b) const;
    // The layers that a layer collides with.
    uint16_t maskOf(int layer) const { return isValid(layer) ? masks_[layer] : 0; }

    void setName(int layer, std::string name);
    const std::string& name(int layer) const;
    // The layer with this name, or -1.
    int indexOf(std::string_view name) const;

private:
    std::array<uint16_t, kCount> masks_;
    std::array<std::string, kCount> names_;
};

} // namespace platform

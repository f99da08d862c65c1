#pragma once
#include <string_view>

#include "platform/core/Maths.h"
#include "platform/physics/PhysicsLayers.h"

namespace platform {

// The physics world's settings, from the optional resource "Settings/Physics":
//   {
//     "gravity": [0, 0],                          world gravity, units per second squared
//     "layers": ["Default", "Player", "Enemy"],   names of layers 0, 1, 2, ... (at most 16; "" leaves one unnamed)
//     "ignore": [["Enemy", "Enemy"], ["Player", 5]]  pairs of layers (names or numbers) that do not collide
//   }
// Every key is optional; every pair not listed under "ignore" collides. A malformed entry is
// logged at error level and skipped; the rest of the settings still apply.
struct PhysicsSettings {
    static constexpr std::string_view kResource = "Settings/Physics";

    PhysicsLayers layers;
    Vec2 gravity{};

    static PhysicsSettings parse(std::string_view text);
    // The resource's settings, or the defaults when there is none.
    static PhysicsSettings load();
};

} // namespace platform

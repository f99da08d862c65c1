#pragma once
#include "platform/render/Material.h"

namespace platform {

// A drawer with a material instance of its own (sprite and skeleton drawers); colour tweens
// and hurt flashes write its properties.
class MaterialOwner {
public:
    virtual ~MaterialOwner() = default;
    virtual Material& material() = 0;
};

} // namespace platform

#pragma once
#include "platform/render/Material.h"

namespace platform {

// A drawer with its own material instance (sprite and mesh renderers), so that effects such as
// the hurt flash on "_Tint" change this drawer only. Implemented by components.
class MaterialOwner {
public:
    virtual ~MaterialOwner() = default;
    virtual Material& material() = 0;
};

} // namespace platform

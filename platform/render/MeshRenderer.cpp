/*
 * Turns each layer that has a sprite into one unflipped drawing, keeping the layers' order, lowest
 * first.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/Engine.h"

namespace platform {

void MeshRenderer::describe(ComponentDescribe<MeshRenderer>& d) { describeCommon(d); }

void MeshRenderer::collect(std::vector<WorldDraw>& out) const {
    for (const auto& sprite : layers_)
        if (sprite) out.push_back(drawOf(sprite, false));
}

} // namespace platform

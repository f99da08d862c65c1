#pragma once
#include <span>

#include "platform/render/Renderer.h"

namespace platform {

// The drawer of a skeleton: draws what the SkeletonAnimation of its object shows this frame,
// one sprite per track, the lowest track first (so higher tracks lie on top).
class MeshRenderer : public Renderer {
public:
    // Set by the skeleton after each of its updates; empty while it is disabled.
    void show(std::span<const SpriteRef> layers) { layers_.assign(layers.begin(), layers.end()); }
    const std::vector<SpriteRef>& shown() const { return layers_; }

    void collect(std::vector<WorldDraw>& out) const override;
    static void describe(ComponentDescribe<MeshRenderer>& d);

private:
    std::vector<SpriteRef> layers_;
};

} // namespace platform

#pragma once
#include "platform/render/Renderer.h"

namespace platform {

// Draws one sprite; shown while the component is enabled. No sprite, no drawing.
class SpriteRenderer : public Renderer {
public:
    SpriteRef sprite;
    bool flipX = false;

    void collect(std::vector<WorldDraw>& out) const override;
    static void describe(ComponentDescribe<SpriteRenderer>& d);
};

} // namespace platform

#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/render/DrawList.h"
#include "platform/render/MaterialOwner.h"

namespace platform {

// Base of the world drawers: draws at its object's transform with a draw order (higher in
// front), a colour and a material of its own whose "_Tint" is mixed over the drawing.
class Renderer : public Component, public MaterialOwner {
public:
    int drawOrder = 0;
    Color color = Color::white();

    Material& material() override { return material_; }
    const Material& material() const { return material_; }

    // Appends what this drawer shows this frame.
    virtual void collect(std::vector<WorldDraw>& out) const = 0;

    void onEnable() override;
    void onDisable() override;

protected:
    // A drawing of the sprite at the object's transform, seen in the plane: rotation about z,
    // and a negative x scale where the object is mirrored (turned 180 degrees about y).
    WorldDraw drawOf(SpriteRef sprite, bool flipX) const;

    template <class T>
    static void describeCommon(ComponentDescribe<T>& d) {
        d.field("drawOrder", &T::drawOrder).field("color", &T::color);
    }

private:
    friend struct RendererSlot;
    Material material_;
    size_t renderSlot_ = 0; // kept by the render system while it is enabled
};

// Where a drawer stands among the render system's enabled ones.
struct RendererSlot {
    static size_t& of(Renderer& r) { return r.renderSlot_; }
    static size_t of(const Renderer& r) { return r.renderSlot_; }
};

} // namespace platform

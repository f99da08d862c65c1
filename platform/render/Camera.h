#pragma once
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/render/DrawList.h"

namespace platform {

// An orthographic camera looking down the z axis at its object's x and y; its rotation is not
// applied. The view is 2 × orthographicSize high and as wide as the screen's aspect makes it.
class Camera : public Component {
public:
    float orthographicSize = 5; // half the view height, world units
    Color backgroundColor = CameraView{}.background;

    // The first enabled camera tagged "MainCamera", else the first enabled camera; none when
    // no camera is enabled.
    static Camera* main();

    // Screen width over height.
    float aspect() const;
    // Viewport coordinates run from (0, 0) at the bottom left of the view to (1, 1) at the top
    // right; z passes through unchanged.
    Vec3 worldToViewport(Vec3 world) const;
    Vec3 viewportToWorld(Vec3 viewport) const;
    CameraView view() const;

    void onEnable() override;
    void onDisable() override;
    static void describe(ComponentDescribe<Camera>& d);

private:
    // Half the view's width and height in world units, never zero.
    Vec2 halfExtent() const;
};

} // namespace platform

#pragma once
#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"

// The battle camera: fixes the orthographic size and the UI's reference resolution, follows
// its target smoothly, and switches on the drawing of enemies while they touch its collider.
class CameraFollowPlayer : public platform::Component {
public:
    platform::Ref<platform::SceneObject> follow;
    float smoothing = 5;
    float offsetX = 0;
    float offsetY = 0;
    platform::Ref<platform::Canvas> mainCanvasScaler;

    void onStart() override;
    void onFrame() override;
    void onCollisionEnter(const platform::Collision2D& c) override;
    void onCollisionExit(const platform::Collision2D& c) override;
    void onTriggerEnter(platform::Collider2D& other) override;
    void onTriggerExit(platform::Collider2D& other) override;
    static void describe(platform::ComponentDescribe<CameraFollowPlayer>& d);
};

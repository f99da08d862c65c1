#pragma once
#include "CameraFollowPlayer.h"
#include "platform/physics/Collider2D.h"

// A ledge of the prototype level: the character that touches it hangs at playerPosition and the
// camera turns to the ledge. Every touch repeats the hang.
class LedgeHang : public platform::Component {
public:
    platform::Ref<platform::SceneObject> playerPosition;
    platform::Ref<CameraFollowPlayer> mainCamera;

    void onTriggerEnter(platform::Collider2D& other) override;
    static void describe(platform::ComponentDescribe<LedgeHang>& d);
};

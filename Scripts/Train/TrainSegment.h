#pragma once
#include <vector>

#include "platform/core/Engine.h"

class TrainController;

// Places its car's weapons on its mount points (weapon i on mount i) each time it is enabled.
// A carriage's path controller enables the direction object it shows in every physics step, so
// a segment on each direction object keeps the weapons on the mounts drawn for that sprite.
class TrainSegment : public platform::Component {
public:
    void ResetWeaponPosition();

    void onStart() override;
    void onEnable() override;
    static void describe(platform::ComponentDescribe<TrainSegment>& d);

private:
    platform::Ref<TrainController> trainController;
    std::vector<platform::Ref<platform::SceneObject>> turretsTransform;
};

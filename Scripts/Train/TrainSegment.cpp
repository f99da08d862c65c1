/*
 * Hides the mount markers at start and passes the mounts to the car's controller at each enable.
 */
#include "Train/TrainSegment.h"

#include "Train/TrainController.h"
#include "platform/render/SpriteRenderer.h"

using namespace platform;

void TrainSegment::describe(ComponentDescribe<TrainSegment>& d) {
    d.field("trainController", &TrainSegment::trainController)
        .field("turretsTransform", &TrainSegment::turretsTransform);
}

void TrainSegment::onStart() {
    // The mounts' sprites only mark them for the scene's author.
    for (const auto& mount : turretsTransform)
        if (SceneObject* m = mount.get())
            if (auto* marker = m->getComponent<SpriteRenderer>()) marker->setEnabled(false);
}

void TrainSegment::onEnable() { ResetWeaponPosition(); }

// Pairs by index up to the shorter list: one weapon and two mounts fill mount 0 only, and no
// weapons means nothing moves.
void TrainSegment::ResetWeaponPosition() { trainController->SetTurretPosition(turretsTransform); }

/*
 * Looks up each collider separately and skips one the object lacks, so either kind alone is
 * enough.
 */
#include "Prototype/BodyColliders.h"

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"

using namespace platform;

void SetBodyColliders(SceneObject& object, bool on) {
    if (auto* box = object.getComponent<BoxCollider2D>()) box->setEnabled(on);
    if (auto* circle = object.getComponent<CircleCollider2D>()) circle->setEnabled(on);
}

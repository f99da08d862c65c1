#pragma once
#include "platform/core/SceneObject.h"

// Switches the box collider and the circle collider of a prototype character's object on or off.
void SetBodyColliders(platform::SceneObject& object, bool on);

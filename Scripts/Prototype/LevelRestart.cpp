#include "Prototype/LevelRestart.h"

#include "platform/core/Engine.h"

using namespace platform;

void LevelRestart::onTriggerEnter(Collider2D& other) {
    // The pooled objects in use are not taken back first: bullets in flight fly on.
    if (other.tag() == "Player") Scenes::load(Scenes::activeName());
}

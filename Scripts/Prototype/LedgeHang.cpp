#include "Prototype/LedgeHang.h"

#include "Prototype/Player.h"

using namespace platform;

void LedgeHang::describe(ComponentDescribe<LedgeHang>& d) {
    d.required("playerPosition", &LedgeHang::playerPosition).required("mainCamera", &LedgeHang::mainCamera);
}

void LedgeHang::onTriggerEnter(Collider2D& other) {
    // Only the character hangs; a bullet or an enemy passing by has no Player.
    Player* p = other.object().getComponent<Player>();
    if (!p) return;
    p->SetCurrentState(Player::PlayerStates::edgeIdle);
    if (auto* camera = mainCamera.get()) camera->follow = &object();
    if (auto* skeleton = p->animation.get()) skeleton->state().setAnimation(0, "edgeIdle", true);
    if (auto* spot = playerPosition.get()) p->object().setPosition(spot->position());
}

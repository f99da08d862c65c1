#include "Prototype/Goal.h"

#include "platform/render/SpriteRenderer.h"

using namespace platform;

void Goal::describe(ComponentDescribe<Goal>& d) { d.field("color", &Goal::color); }

void Goal::onStart() { player = Engine::current().findFirst<Player>(); }

void Goal::onTriggerEnter(Collider2D& other) {
    // Without a character in the scene there is nobody to celebrate; the goal stays open.
    Player* p = player.get();
    if (hit || other.tag() != "Player" || !p) return;
    p->SetCurrentState(Player::PlayerStates::celebration);
    if (auto* drawer = getComponent<SpriteRenderer>()) drawer->color = color;
    hit = true;
}

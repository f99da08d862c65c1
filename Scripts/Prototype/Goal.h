#pragma once
#include "Prototype/Player.h"
#include "platform/physics/Collider2D.h"

// The prototype level's goal: the character's first touch makes it celebrate and recolours the
// goal's sprite; it never opens again.
class Goal : public platform::Component {
public:
    platform::Ref<Player> player;
    bool hit = false;
    // The goal's colour once reached.
    platform::Color color = platform::Color::white();

    void onStart() override;
    void onTriggerEnter(platform::Collider2D& other) override;
    static void describe(platform::ComponentDescribe<Goal>& d);
};

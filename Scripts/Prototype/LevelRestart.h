#pragma once
#include "platform/physics/Collider2D.h"

// A zone of the prototype level whose touch by the character loads the scene again.
class LevelRestart : public platform::Component {
public:
    void onTriggerEnter(platform::Collider2D& other) override;
    static void describe(platform::ComponentDescribe<LevelRestart>&) {}
};

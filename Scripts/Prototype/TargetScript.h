#pragma once
#include "platform/physics/Collider2D.h"

// A shooting target of the prototype level: it spins a fixed angle every frame, paused or not;
// once hit by a "Bullet" or "Sword" it grows toward maxSize, then shrinks toward minSize until it
// removes itself.
class TargetScript : public platform::Component {
public:
    // Degrees per frame, not per second.
    float rotateSpeed = 1;
    float maxSize = 2;
    float minSize = 0.1f;
    // Fractions of the remaining difference per second.
    float enlargeSpeed = 1;
    float minimizeSpeed = 1;
    bool enlarge = false;
    bool minimize = false;
    bool hit = false;

    void onFrame() override;
    void onTriggerEnter(platform::Collider2D& other) override;
    static void describe(platform::ComponentDescribe<TargetScript>& d);
};

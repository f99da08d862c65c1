#pragma once
#include "platform/core/Engine.h"

// One launcher of the train's missile weapon: each call counts its cooldown down by the frame
// time and, once it has run out, starts a pooled missile. It starts ready; it counts only
// while it is called.
class MissileLauncher {
public:
    void Launcher(platform::Vec3 from, platform::Vec3 to, platform::SceneObject* target);
    float TimeLeft() const { return t; }

private:
    float t = 0;
    float chillDown = 5;
};

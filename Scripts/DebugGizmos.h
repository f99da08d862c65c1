#pragma once
#include "platform/core/Engine.h"

// An editor's position marker (a solid red sphere of radius 0.3 in the scene view). The game has
// no editor, and the marker never shows in play, so objects may carry it and nothing happens.
class DebugGizmos : public platform::Component {
public:
    static void describe(platform::ComponentDescribe<DebugGizmos>&) {}
};

#pragma once
#include <string>

#include "platform/core/Engine.h"

// The game's start-up on an engine: the scene build list and the first scene.
class GameSession {
public:
    // The scene a run starts in when none is asked for.
    static constexpr const char* kDefaultScene = "2 Demo";

    // Reads the build list and loads the scene; false (with a message on stderr) when either fails.
    static bool start(platform::Engine& engine, const std::string& scene);
};

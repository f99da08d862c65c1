#pragma once
#include <string>

#include "platform/core/Engine.h"

// The game's start-up on an engine: the scene build list and the first scene.
class GameSession {
public:
    // Reads the build list and loads the scene named (by name or build index), or the first of
    // the list, the main menu, when none is; false (with a message on stderr) when either fails.
    static bool start(platform::Engine& engine, const std::string& scene);
};

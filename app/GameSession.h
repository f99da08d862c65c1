#pragma once
#include <optional>
#include <string>

#include "platform/core/Engine.h"

// The game's start-up on an engine: the scene build list and the first scene.
class GameSession {
public:
    // Reads the build list and loads the scene named (by name or build index), or the first of
    // the list, the main menu, when none is; false (with a message on stderr) when either fails.
    // A name that is given must name a scene: an empty one names none.
    static bool start(platform::Engine& engine, const std::optional<std::string>& scene);
};

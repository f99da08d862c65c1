#pragma once
#include <optional>
#include <string>

namespace platform {

// Why a window cannot be made on the video driver SDL chose, or nothing when it can. Without a
// display SDL falls back to drivers that draw nowhere ("offscreen", "dummy"): a game window on
// one would run unseen. Such a driver is taken only when asked for by name (SDL_VIDEODRIVER,
// as the tests do); asked is that request, null or empty when there is none.
std::optional<std::string> videoDriverRefusal(const char* driver, const char* asked);

} // namespace platform

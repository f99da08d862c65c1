/*
 * Decides whether a window may open on the given video driver, returning the reason as text when
 * it may not.
 */
#include "platform/sdl/VideoDriver.h"

#include <string_view>

namespace platform {

std::optional<std::string> videoDriverRefusal(const char* driver, const char* asked) {
    // Null becomes an empty name, since a string_view must not be built from null.
    std::string_view name = driver ? driver : "";
    bool drawsNowhere = name == "offscreen" || name == "dummy" || name.empty();
    if (!drawsNowhere || (asked && *asked)) return std::nullopt;
    if (name.empty()) return "no video driver";
    return "no display found: SDL offers only its '" + std::string(name) +
           "' video driver, which shows nothing; SDL_VIDEODRIVER=" + std::string(name) + " uses it anyway";
}

} // namespace platform

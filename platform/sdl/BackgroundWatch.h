#pragma once
#include <SDL.h>

namespace platform {

// Follows whether the app is in the background: its window minimised or hidden, or the system
// telling a phone app that it went there. Losing the focus alone leaves it in the foreground:
// the window is still seen (its held input is released by SdlInput).
class BackgroundWatch {
public:
    void see(const SDL_Event& event);
    bool inBackground() const { return minimised_ || hidden_ || systemBackground_; }

private:
    bool minimised_ = false;
    bool hidden_ = false;
    bool systemBackground_ = false;
};

} // namespace platform

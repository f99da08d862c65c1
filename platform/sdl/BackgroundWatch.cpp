/*
 * Folds SDL's app and window events into three independent flags. The app counts as in the
 * foreground again only once each reason has ended: a window both minimised and hidden needs its
 * restored and its shown event.
 */
#include "platform/sdl/BackgroundWatch.h"

namespace platform {

void BackgroundWatch::see(const SDL_Event& event) {
    switch (event.type) {
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND: systemBackground_ = true; break;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND: systemBackground_ = false; break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
        case SDL_WINDOWEVENT_HIDDEN: hidden_ = true; break;
        case SDL_WINDOWEVENT_SHOWN: hidden_ = false; break;
        default: break;
        }
        break;
    default: break;
    }
}

} // namespace platform

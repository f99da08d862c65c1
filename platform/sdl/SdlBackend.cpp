#include "platform/sdl/SdlBackend.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/StderrHold.h"
#include "platform/sdl/VideoDriver.h"

namespace platform {
namespace {
// Room left for the window's title bar and frame inside the display's usable area.
constexpr int kDecorationPixels = 48;
// Longest wait for an event while in the background, so a quit is never far away.
constexpr int kBackgroundWaitMs = 100;

void setHints() {
    // Touches come as finger events only, and the mouse makes no touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

SDL_Point fittedWindowSize() {
    SDL_Rect usable{0, 0, int(SdlBackend::kReferenceWidth), int(SdlBackend::kReferenceHeight)};
    SDL_GetDisplayUsableBounds(0, &usable);
    float scale = std::min(
        {1.0f, usable.w / SdlBackend::kReferenceWidth, (usable.h - kDecorationPixels) / SdlBackend::kReferenceHeight});
    scale = std::max(scale, 0.1f);
    return {int(std::lround(SdlBackend::kReferenceWidth * scale)),
            int(std::lround(SdlBackend::kReferenceHeight * scale))};
}
} // namespace

SdlBackend::SdlBackend(const std::string& title, std::optional<SDL_Point> windowSize) {
    setHints();
    {
        // The drivers that fail on the way print their own lines; SDL's error says enough.
        StderrHold probing;
        video_.emplace(SDL_INIT_VIDEO);
        if (!video_->ready()) throw std::runtime_error(std::string("No video: ") + SDL_GetError());
        if (auto refusal = videoDriverRefusal(SDL_GetCurrentVideoDriver(), SDL_GetHint(SDL_HINT_VIDEODRIVER)))
            throw std::runtime_error(*refusal);
        probing.release();
    }
    SDL_Point size = windowSize.value_or(fittedWindowSize());
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) throw std::runtime_error(std::string("No window: ") + SDL_GetError());
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) throw std::runtime_error(std::string("No renderer: ") + SDL_GetError());
    painter_ = std::make_unique<DrawListRenderer>(renderer_.get());
    audio_ = openAudioDevice();
    updateArea();
}

void SdlBackend::updateArea() {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &pw, &ph);
    SDL_GetWindowSize(window_.get(), &ww, &wh);
    area_ = ScreenArea::fit(pw, ph, kReferenceWidth / kReferenceHeight);
    view_ = {area_, {float(pw), float(ph)}, {float(ww), float(wh)}};
}

double SdlBackend::beginFrame(std::vector<InputEvent>& events) {
    double dt = pacer_.startFrame();
    updateArea();
    SDL_Event e;
    bool wasInBackground = background_.inBackground();
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateArea();
        background_.see(e);
        input_.translate(e, view_, events);
    }
    if (background_.inBackground() != wasInBackground) audio_->setSuspended(background_.inBackground());
    // The first frame back is not charged with the last wait in the background.
    return wasInBackground && !background_.inBackground() ? 0.0 : dt;
}

void SdlBackend::present(const DrawList& draws) {
    painter_->render(draws, area_);
    SDL_RenderPresent(renderer_.get());
}

void SdlBackend::endFrame(int targetFrameRate) {
    // In the background nothing is drawn: wait for the events that bring the app back rather
    // than spinning at the frame rate.
    if (background_.inBackground()) SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
    else pacer_.waitForFrameRate(targetFrameRate);
}

} // namespace platform

#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Backend.h"
#include "platform/render/DrawList.h"
#include "platform/sdl/BackgroundWatch.h"
#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/SdlInput.h"

namespace platform {

// The game on a desktop: a resizable portrait window of the reference 1080 x 1920 shape,
// scaled down to fit the display's usable area. The game keeps that 9:16 shape inside the
// window, letterboxed with black bars, so it looks as on a phone whatever the window;
// screenSize() and pointer positions are those of the drawn area, origin at its bottom left.
// There is no vertical sync: endFrame holds the engine's target frame rate.
class SdlBackend : public Backend {
public:
    static constexpr float kReferenceWidth = 1080;
    static constexpr float kReferenceHeight = 1920;

    // Throws std::runtime_error when no window can be made, or only one that nobody would see
    // (see videoDriverRefusal). A window size, in screen pixels, replaces the fitted one.
    explicit SdlBackend(const std::string& title = "Shardline", std::optional<SDL_Point> windowSize = std::nullopt);

    double beginFrame(std::vector<InputEvent>& events) override;
    Vec2 screenSize() const override { return area_.size(); }
    DrawList& beginDraw() override {
        draws_.restart(screenSize());
        return draws_;
    }
    void present(const DrawList& draws) override;
    AudioDevice& audio() override { return *audio_; }
    void endFrame(int targetFrameRate) override;
    // Minimised, hidden or sent to the background by the system; sound is held meanwhile.
    bool inBackground() const override { return background_.inBackground(); }

private:
    void updateArea();

    std::optional<SdlSubsystem> video_;
    WindowPtr window_;
    RendererPtr renderer_;
    std::unique_ptr<DrawListRenderer> painter_;
    std::unique_ptr<AudioDevice> audio_;
    FramePacer pacer_;
    SdlInput input_;
    BackgroundWatch background_;
    InputView view_;
    ScreenArea area_;
    DrawList draws_;
};

} // namespace platform

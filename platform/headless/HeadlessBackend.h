#pragma once
#include <deque>

#include "platform/core/Backend.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/InputScript.h"
#include "platform/render/DrawList.h"

namespace platform {

// No window: a fixed frame time, scripted input, and a record of what played and was drawn.
class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(double frameSeconds = 1.0 / 60.0, Vec2 screen = {1080, 1920});

    double beginFrame(std::vector<InputEvent>& events) override;
    Vec2 screenSize() const override { return screen_; }
    DrawList& beginDraw() override;
    void present(const DrawList& draws) override;
    bool showsFrame() const override { return showing_; }
    AudioDevice& audio() override { return audio_; }

    // Input delivered at the first frame whose run time reaches t.
    void schedule(double runTime, InputEvent event);
    void schedule(const InputScript& script);
    // Scheduled or sent input that has not been delivered yet.
    bool hasPendingInput() const { return !scheduled_.empty() || !immediate_.empty(); }
    // Input delivered with the next frame.
    void send(InputEvent event) { immediate_.push_back(event); }
    void pressKey(Key k) { send({InputEvent::Type::KeyDown, k}); }
    void releaseKey(Key k) { send({InputEvent::Type::KeyUp, k}); }
    void pointer(InputEvent::Type type, int id, Vec2 screen) { send({type, Key::Unknown, id, screen}); }

    void setFrameSeconds(double s) { frameSeconds_ = s; }
    double frameSeconds() const { return frameSeconds_; }
    void setScreen(Vec2 s) { screen_ = s; }
    // Sends the app to the background (true) or brings it back, from the next frame on.
    void setBackground(bool inBackground) { background_ = inBackground; }
    bool inBackground() const override { return background_; }
    double runTime() const { return runTime_; }
    // Off: frames are run without drawing them (runs that look at no frame); lastDraws keeps
    // the last frame drawn. Frames are drawn into that list itself.
    void setShowingFrames(bool showing) { showing_ = showing; }
    const DrawList& lastDraws() const { return last_; }
    uint64_t framesPresented() const { return presented_; }
    HeadlessAudio& audioLog() { return audio_; }

private:
    double frameSeconds_;
    Vec2 screen_;
    double runTime_ = 0;
    bool first_ = true;
    bool background_ = false;
    bool showing_ = true;
    std::deque<TimedInput> scheduled_;
    std::vector<InputEvent> immediate_;
    DrawList last_;
    uint64_t presented_ = 0;
    HeadlessAudio audio_;
};

} // namespace platform

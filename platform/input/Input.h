#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Backend.h"
#include "platform/core/EngineSystem.h"

namespace platform {

// Keys held and keys that went down. A key that went down stays "went down" until the end of
// a frame in which a physics step ran after it (or the game is paused), so a physics step
// sees every press even at frame rates above the physics rate.
class InputSystem : public EngineSystem {
public:
    explicit InputSystem(Engine& engine) : engine_(engine) {}
    void beginFrame() override;
    void fixedStep(float dt) override;
    void endFrame() override;

    bool held(Key k) const { return held_[index(k)]; }
    bool wentDown(Key k) const { return down_[index(k)].latched; }
    bool wentUp(Key k) const { return up_[index(k)].latched; }
    // Any key or pointer press.
    bool anyWentDown() const { return anyDown_.latched; }
    // Any key or pointer press among this frame's own events, for code of the frame step that
    // must not take a press of an earlier frame (which the latch may still hold).
    bool anyWentDownThisFrame() const { return anyDownThisFrame_; }
    bool anyHeld() const;
    // This frame's pointer events, for the UI.
    const std::vector<InputEvent>& pointerEvents() const { return pointerEvents_; }

private:
    struct Edge {
        bool latched = false;
        bool stepSeen = false;
    };
    static size_t index(Key k) { return static_cast<size_t>(k); }
    static void latch(Edge& e) { e = {true, false}; }
    void settle(Edge& e, bool paused) const;

    Engine& engine_;
    std::array<bool, static_cast<size_t>(Key::Count)> held_{};
    std::array<Edge, static_cast<size_t>(Key::Count)> down_{};
    std::array<Edge, static_cast<size_t>(Key::Count)> up_{};
    Edge anyDown_;
    bool anyDownThisFrame_ = false;
    int pointersDown_ = 0;
    std::vector<InputEvent> pointerEvents_;
};

// Input as game code reads it.
class Input {
public:
    static bool keyHeld(Key k);
    static bool keyWentDown(Key k);
    static bool keyWentUp(Key k);
    static bool anyKeyWentDown();
    static bool anyKeyWentDownThisFrame();
    static bool anyKeyHeld();
};

} // namespace platform

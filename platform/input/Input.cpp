/*
 * Turns each frame's input events into held states and latched edges that game code can poll
 * through static calls. Events are read at the start of the frame, physics steps mark the latches
 * they saw, and the end of the frame clears those marked. That order matters: a latch cleared
 * before a step ran would hide the press from physics.
 */
#include "platform/input/Input.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace platform {

void InputSystem::beginFrame() {
    pointerEvents_.clear();
    anyDownThisFrame_ = false;
    for (const InputEvent& e : engine_.frameEvents()) {
        switch (e.type) {
        case InputEvent::Type::KeyDown:
            // A repeated down for a held key makes no new edge. Down and up within one frame leave
            // the key not held, yet both edges latched.
            if (!held_[index(e.key)]) {
                held_[index(e.key)] = true;
                latch(down_[index(e.key)]);
                latch(anyDown_);
                anyDownThisFrame_ = true;
            }
            break;
        case InputEvent::Type::KeyUp:
            if (held_[index(e.key)]) {
                held_[index(e.key)] = false;
                latch(up_[index(e.key)]);
            }
            break;
        case InputEvent::Type::PointerDown:
            ++pointersDown_;
            latch(anyDown_);
            anyDownThisFrame_ = true;
            pointerEvents_.push_back(e);
            break;
        case InputEvent::Type::PointerUp:
            // An up without a matching down must not take the count below zero, or the next press
            // would not count as held.
            pointersDown_ = std::max(0, pointersDown_ - 1);
            pointerEvents_.push_back(e);
            break;
        case InputEvent::Type::PointerMove: pointerEvents_.push_back(e); break;
        case InputEvent::Type::Quit: break;
        }
    }
}

void InputSystem::fixedStep(float) {
    for (auto& e : down_) e.stepSeen = e.latched;
    for (auto& e : up_) e.stepSeen = e.latched;
    anyDown_.stepSeen = anyDown_.latched;
}

void InputSystem::settle(Edge& e, bool paused) const {
    // With frames at 120 Hz and steps at 60 Hz, a press in a frame without a step stays latched
    // through the next frame, whose step sees it.
    if (e.latched && (e.stepSeen || paused)) e = {};
}

void InputSystem::endFrame() {
    bool paused = engine_.clock().timeScale() <= 0;
    for (auto& e : down_) settle(e, paused);
    for (auto& e : up_) settle(e, paused);
    settle(anyDown_, paused);
}

bool InputSystem::anyHeld() const {
    return pointersDown_ > 0 || std::any_of(held_.begin(), held_.end(), [](bool h) { return h; });
}

namespace {
InputSystem& input() { return Engine::current().system<InputSystem>(); }
} // namespace

bool Input::keyHeld(Key k) { return input().held(k); }
bool Input::keyWentDown(Key k) { return input().wentDown(k); }
bool Input::keyWentUp(Key k) { return input().wentUp(k); }
bool Input::anyKeyWentDown() { return input().anyWentDown(); }
bool Input::anyKeyWentDownThisFrame() { return input().anyWentDownThisFrame(); }
bool Input::anyKeyHeld() { return input().anyHeld(); }

} // namespace platform

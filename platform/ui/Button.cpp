/*
 * Turns pointer events into press, release and click events. Taken presses are remembered by
 * pointer id, and a click counts only if the release just before it matched one.
 */
#include "platform/ui/Button.h"

#include <algorithm>
#include <utility>

#include "platform/core/Engine.h"

namespace platform {

void Button::describe(ComponentDescribe<Button>& d) {
    d.field("interactable", &Button::interactable)
        .field("pressedColor", &Button::pressedColor)
        .field("onPress", &Button::onPress)
        .field("onRelease", &Button::onRelease)
        .field("onClick", &Button::onClick);
}

void Button::onPointerDown(const PointerEvent& e) {
    if (!interactable) return;
    pressedBy_.push_back(e.pointerId);
    onPress.invoke(*this);
}

void Button::onPointerUp(const PointerEvent& e) {
    auto it = std::find(pressedBy_.begin(), pressedBy_.end(), e.pointerId);
    lastReleaseWasPressed_ = it != pressedBy_.end();
    if (!lastReleaseWasPressed_) return;
    // Removed before the event, so with no other pointer holding it isPressed() is already false
    // in onRelease handlers.
    pressedBy_.erase(it);
    onRelease.invoke(*this);
}

// A click comes right after the release of the same pointer.
void Button::onPointerClick(const PointerEvent&) {
    // The exchange uses up the release, so it yields one click at most.
    if (std::exchange(lastReleaseWasPressed_, false) && interactable) onClick.invoke(*this);
}

} // namespace platform

#pragma once
#include "platform/core/Maths.h"

namespace platform {

// One pointer (mouse or finger) as the UI reports it; positions are screen pixels from the
// bottom left.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{};
    Vec2 delta{}; // movement since the pointer's previous event
};

// Implemented by UI components that take the pointer. A pointer that goes down on an element
// is given to the first handler on the element or its ancestors; that handler then receives
// the pointer's drags and its release, and a click when the release is over it again.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void onPointerDown(const PointerEvent& e) { (void)e; }
    virtual void onDrag(const PointerEvent& e) { (void)e; }
    virtual void onPointerUp(const PointerEvent& e) { (void)e; }
    virtual void onPointerClick(const PointerEvent& e) { (void)e; }
};

} // namespace platform

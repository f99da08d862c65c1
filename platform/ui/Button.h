#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiEvent.h"

namespace platform {

// A control that reports presses, releases and clicks of the pointer. While it is not
// interactable it takes no new presses and no clicks; a press it took is always released.
// While held, the image on its object is drawn tinted by pressedColor, so a press shows.
class Button : public Component, public PointerHandler {
public:
    bool interactable = true;
    Color pressedColor{0.7f, 0.7f, 0.7f, 1};
    UiEvent onPress;
    UiEvent onRelease;
    UiEvent onClick;

    // Held by at least one pointer whose press it took.
    bool isPressed() const { return !pressedBy_.empty(); }

    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onPointerClick(const PointerEvent& e) override;

    static void describe(ComponentDescribe<Button>& d);

private:
    std::vector<int> pressedBy_; // pointers whose press was taken
    bool lastReleaseWasPressed_ = false;
};

} // namespace platform

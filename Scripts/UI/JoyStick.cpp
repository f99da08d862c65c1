#include "UI/JoyStick.h"

#include "SoundManager.h"

using namespace platform;

namespace {
constexpr int kButtonBEffect = 11;
}

void JoyStick::describe(ComponentDescribe<JoyStick>& d) {
    d.field("Stick", &JoyStick::Stick)
        .field("Back", &JoyStick::Back)
        .field("fMaxDistance", &JoyStick::fMaxDistance)
        .field("StickObject", &JoyStick::StickObject)
        .method("OnPointDown", &JoyStick::OnPointDown)
        .method("OnPointUp", &JoyStick::OnPointUp);
}

// The rest place is kept in the stick group's own layout units, not in screen pixels, so that
// it stays put on the canvas when the window changes size.
void JoyStick::onStart() {
    defaultPos = StickObject->localPosition().xy();
    clickPos = {};
}

void JoyStick::onPointerDown(const PointerEvent& e) {
    StickObject->setPosition({e.position.x, e.position.y, 0});
    clickPos = e.position;
}

void JoyStick::onDrag(const PointerEvent& e) {
    Vec2 d = e.position - clickPos;
    float length = d.length();
    // No dead zone: any offset steers at full speed.
    mDirection = length > 0 ? d / length : Vec2{};
    if (length >= fMaxDistance) d = d * (fMaxDistance / length);
    // The drag is measured in screen pixels and the knob's box lives in its canvas's units:
    // on a screen of another width than the canvas's the knob still stays under the finger.
    SceneObject* knobParent = Stick->object().parent();
    float pixelsPerUnit = knobParent ? knobParent->lossyScale().x : 1.0f;
    Stick->setAnchoredPosition(pixelsPerUnit > 0 ? d / pixelsPerUnit : d);
}

void JoyStick::onPointerUp(const PointerEvent&) {
    StickObject->setLocalPosition({defaultPos.x, defaultPos.y, 0});
    Stick->object().setLocalPosition({0, 0, 0});
    mDirection = {};
}

void JoyStick::OnPointDown(int n) {
    if (n == 0) {
        mButttonADown = true;
    } else if (n == 1) {
        SoundManager::Play(kButtonBEffect);
        mButtonBDown = true;
    }
}

void JoyStick::OnPointUp(int n) {
    if (n == 0) mButttonADown = false;
    else if (n == 1) mButtonBDown = false;
}

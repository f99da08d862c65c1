#pragma once
#include "platform/core/Engine.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectBox.h"

// The floating on-screen stick: a touch moves the stick group to the finger, a drag turns the
// offset into a unit direction and moves the knob up to fMaxDistance, lifting puts it back.
// The buttons A and B set flags while held (bound to OnPointDown/OnPointUp with 0 and 1).
class JoyStick : public platform::Component, public platform::PointerHandler {
public:
    platform::Vec2 Direction() const { return mDirection; }
    bool ButtonA() const { return mButttonADown; }
    bool ButtonB() const { return mButtonBDown; }

    void OnPointDown(int n);
    void OnPointUp(int n);

    void onStart() override;
    void onPointerDown(const platform::PointerEvent& e) override;
    void onDrag(const platform::PointerEvent& e) override;
    void onPointerUp(const platform::PointerEvent& e) override;
    static void describe(platform::ComponentDescribe<JoyStick>& d);

private:
    platform::Ref<platform::RectBox> Stick;
    platform::Ref<platform::RectBox> Back;
    float fMaxDistance = 200;
    platform::Vec2 mDirection{};
    bool mButttonADown = false;
    bool mButtonBDown = false;
    platform::Vec2 defaultPos{};
    platform::Vec2 clickPos{};
    platform::Ref<platform::SceneObject> StickObject;
};

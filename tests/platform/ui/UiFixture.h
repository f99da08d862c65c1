#pragma once
#include <string>

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectBox.h"
#include "support/EngineFixture.h"

// A canvas over the default 1080 x 1920 screen, on which one canvas unit is one pixel and the
// canvas's centre is the screen's centre.
class UiTest : public EngineTest {
protected:
    static constexpr platform::Vec2 kCentre{540, 960};

    platform::SceneObject* canvasObject = nullptr;

    void SetUp() override {
        canvasObject = &make("canvas");
        canvasObject->addComponent<platform::Canvas>();
        frames(1);
    }

    // A layout box of a size whose centre sits at a screen position (under the canvas unless
    // a parent is given).
    platform::SceneObject& box(std::string name, platform::Vec2 centre, platform::Vec2 size,
                               platform::SceneObject* parent = nullptr) {
        auto& o = make(std::move(name), parent ? parent : canvasObject);
        auto* b = o.addComponent<platform::RectBox>();
        b->sizeDelta = size;
        o.setPosition(platform::Vec3(centre));
        return o;
    }

    platform::SceneObject& image(std::string name, platform::Vec2 centre, platform::Vec2 size,
                                 platform::SceneObject* parent = nullptr) {
        auto& o = box(std::move(name), centre, size, parent);
        o.addComponent<platform::Image>();
        return o;
    }

    void pointer(platform::InputEvent::Type type, int id, platform::Vec2 at) {
        backend.pointer(type, id, at);
        frames(1);
    }
    void down(int id, platform::Vec2 at) { pointer(platform::InputEvent::Type::PointerDown, id, at); }
    void move(int id, platform::Vec2 at) { pointer(platform::InputEvent::Type::PointerMove, id, at); }
    void up(int id, platform::Vec2 at) { pointer(platform::InputEvent::Type::PointerUp, id, at); }
};

#pragma once
#include <string>
#include <string_view>

#include "platform/core/Handle.h"
#include "platform/core/Maths.h"
#include "platform/tween/TweenNode.h"

namespace platform {

class Component;
class MaterialOwner;

// A colour property of a drawer's own material, by name. Made on every hit (flashes), it holds
// no getter or setter of its own, so that it lives wholly in the tween pool.
class MaterialColorTween final : public ValueTween {
public:
    MaterialColorTween(Component& drawer, MaterialOwner& owner, std::string_view property, Color to, float duration);

private:
    bool targetsWithin(const SceneObject& root) const override { return targetWithin(drawer_.get(), root); }
    bool targetAlive() const override { return static_cast<bool>(drawer_); }
    void begin() override;
    void render(double time) override;

    Ref<Component> drawer_;
    MaterialOwner& owner_;
    std::pmr::string property_;
    Color from_{};
    Color to_;
};

} // namespace platform

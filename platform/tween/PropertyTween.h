#pragma once
#include <functional>
#include <utility>

#include "platform/core/Handle.h"
#include "platform/core/Maths.h"
#include "platform/tween/TweenNode.h"

namespace platform {

inline float interpolate(float a, float b, float t) { return lerpf(a, b, t); }
inline Vec2 interpolate(Vec2 a, Vec2 b, float t) { return lerp(a, b, t); }
inline Vec3 interpolate(Vec3 a, Vec3 b, float t) { return lerp(a, b, t); }
inline Color interpolate(Color a, Color b, float t) { return lerp(a, b, t); }

// A value reached through a getter and a setter, tweened from its value at the start to an end
// value along a path (a straight line unless given). With a target set, the getter and setter
// are only called while the target lives.
template <class T>
class PropertyTween final : public ValueTween {
public:
    using Path = std::function<T(T from, T to, float t)>;

    PropertyTween(Ref<Tracked> target, std::function<T()> get, std::function<void(T)> set, T to, float duration,
                  Path path = nullptr)
        : ValueTween(duration), target_(std::move(target)), get_(std::move(get)), set_(std::move(set)), to_(to),
          path_(std::move(path)) {}

    bool targetsWithin(const SceneObject& root) const override { return targetWithin(target_.get(), root); }
    bool targetAlive() const override { return !target_.wasSet() || target_; }

private:
    void begin() override { from_ = get_(); }
    void render(double time) override {
        float t = progress(time);
        set_(path_ ? path_(from_, to_, t) : interpolate(from_, to_, t));
    }

    Ref<Tracked> target_;
    std::function<T()> get_;
    std::function<void(T)> set_;
    T from_{};
    T to_;
    Path path_;
};

} // namespace platform
